// The gallowby executable: reads the command line, makes the player's category folder at the
// first start, builds the objects the game shares for its run (the category library over the
// folder, the random source seeded from the clock, the jukebox) and shows the main window over
// them; closing the window ends the program.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QProxyStyle>

#include <csignal>

#include "CategoryFolder.h"
#include "CategoryLibrary.h"
#include "CategoryStartup.h"
#include "CommandLine.h"
#include "DialogFit.h"
#include "FillProgressWindow.h"
#include "FirstPaintReport.h"
#include "Jukebox.h"
#include "MainWindow.h"
#include "PlayRecordKeeper.h"
#include "PlayerSettings.h"
#include "PosixFileSystem.h"
#include "ProgramFiles.h"
#include "RandomSource.h"
#include "ResourcePicture.h"
#include "ShortcutsAfterScreenReader.h"
#include "StopSignals.h"
#include "Translations.h"
#include "WindowPlacement.h"
#include "XdgFolders.h"

namespace {

// The window is of fixed size and its menu bar never overflows, so the menu bar's overflow button
// needs no icon. Qt would load it from a file at once, and to read that file it loads every image
// plugin on the system, which is a good part of the start-up time.
class NoOverflowIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon();
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// Makes and fills the player's folder `folder` at its first start, from the shipped library of
// `language`, the language the windows speak; a long fill shows its progress.
std::string FillPlayerFolder(const std::string& folder, const QString& language) {
    FillProgressWindow progress(QFile::decodeName(CategoryStartup::Quoted(folder).c_str()));
    return CategoryFolder::FillAtFirstStart(
        folder, ProgramFiles::ExecutableFolder(), ProgramFiles::ShippedCategoriesFolder(),
        language.toStdString(), std::make_shared<PosixFileSystem>(),
        [&progress](std::size_t done, std::size_t total) { progress.Report(done, total); });
}

} // namespace

int main(int argc, char** argv) {
    // A write past the file size limit (ulimit -f) then fails with EFBIG, which every save and the
    // first start's fill report and clean up after, instead of killing the game part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Gallowby"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GALLOWBY_VERSION));
    const CommandLine::Request request =
        CommandLine::Read(argc, argv, QFile::decodeName(CategoryFolder::PlayerFolder().c_str()));
    if (request.exitStatus) {
        return *request.exitStatus;
    }
    // The size the player chose scales every window from the start: Qt reads it as the
    // application is made, on top of any scale the desktop session set.
    PlayerSettings settings;
    if (settings.SizePercent() != 100) {
        qputenv("QT_SCALE_FACTOR", WindowPlacement::ScaleFactorSetting(settings.SizePercent(),
                                                                       qgetenv("QT_SCALE_FACTOR")));
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(GALLOWBY_APP_ID));
    QApplication::setStyle(new NoOverflowIconStyle);
    app.setWindowIcon(ResourcePicture::ProgramIcon());
    // One decision of the player's language: the windows' translation, and the puzzles of a new
    // folder in the same language.
    const QString language = Translations::Install(app);
    DialogFitter dialogFitter;
    app.installEventFilter(&dialogFitter);
    ShortcutsAfterScreenReader keysInOrder;
    app.installEventFilter(&keysInOrder);
    std::string folder;
    std::string notice;
    if (request.categories) {
        folder = *request.categories;
    } else {
        folder = CategoryFolder::PlayerFolder();
        notice = FillPlayerFolder(folder, language);
    }
    CategoryLibrary categories(folder);
    // Seeded from the clock, so that each run draws a different sequence of puzzles.
    RandomSource random(RandomSource::ClockSeed());
    Jukebox jukebox(categories, random);
    PlayRecordKeeper record(std::make_shared<PosixFileSystem>(), XdgFolders::State());
    MainWindow window(categories, jukebox);
    if (!notice.empty()) {
        window.ShowFolderNotice(notice);
    }
    window.SetPlayerLanguage(language.toStdString());
    window.UsePlayerFiles(settings, record);
    window.SetRecoveryFolder(XdgFolders::State());
    // A logout, a closed terminal or Ctrl+C there end the game as its Exit does, saving what it
    // keeps.
    StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::StopAsked, &window, &MainWindow::EndWithoutAsking);
    // Only the start-up benchmark sets this: it times the run up to the first painted window.
    if (qEnvironmentVariableIsSet("GALLOWBY_BENCH_EXIT_AFTER_PAINT")) {
        QObject::connect(&window, &MainWindow::FirstPainted, &app,
                         &FirstPaintReport::ReportAndQuit);
    }
    window.show();
    // Asked over the window before anything else runs: no editor may be open meanwhile, or its
    // own record would be taken for one left behind.
    window.OfferRecoveredEdits();
    return app.exec();
}
