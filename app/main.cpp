// The gallowby executable: reads the command line, makes the player's category folder at the
// first start, builds the objects the game shares for its run (the category library over the
// folder, the random source seeded from the clock, the jukebox) and shows the main window over
// them; closing the window ends the program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QProxyStyle>

#include <csignal>
#include <cstring>
#include <optional>

#include "CategoryFolder.h"
#include "CategoryLibrary.h"
#include "CategoryStartup.h"
#include "FillProgressWindow.h"
#include "FirstPaintReport.h"
#include "Jukebox.h"
#include "MainWindow.h"
#include "PosixFileSystem.h"
#include "ProgramFiles.h"
#include "RandomSource.h"
#include "ResourcePicture.h"
#include "Translations.h"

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

const QCommandLineOption& CategoriesOption() {
    static const QCommandLineOption option(
        QStringLiteral("categories"),
        QStringLiteral("Play from and edit the category files (*.pz) of <folder> instead of your "
                       "own category folder, which is then neither made nor filled."),
        QStringLiteral("folder"));
    return option;
}

// Reads the command line of `app`; prints the help, the version or what is wrong and ends the
// program where the command line asks for that. Returns the --categories folder, if given.
std::optional<QString> ReadCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A word-guessing gallows game. Your categories are kept in %1.")
            .arg(QFile::decodeName(CategoryFolder::PlayerFolder().c_str())));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(CategoriesOption());
    parser.process(app);
    if (!parser.isSet(CategoriesOption())) {
        return std::nullopt;
    }
    return QDir(parser.value(CategoriesOption())).absolutePath();
}

// Makes and fills the player's folder `folder` at its first start; a long fill shows its progress.
std::string FillPlayerFolder(const std::string& folder) {
    FillProgressWindow progress(QFile::decodeName(CategoryStartup::Quoted(folder).c_str()));
    return CategoryFolder::FillAtFirstStart(
        folder, ProgramFiles::ExecutableFolder(), ProgramFiles::ShippedCategoriesFolder(),
        std::make_shared<PosixFileSystem>(),
        [&progress](std::size_t done, std::size_t total) { progress.Report(done, total); });
}

// --help and --version open no window, so they need no window system: they are answered by a
// plain core application, before the widgets' one would connect to a display.
bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // A write past the file size limit (ulimit -f) then fails with EFBIG, which every save and the
    // first start's fill report and clean up after, instead of killing the game part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Gallowby"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GALLOWBY_VERSION));
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        ReadCommandLine(core);
        return 0;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(GALLOWBY_APP_ID));
    QApplication::setStyle(new NoOverflowIconStyle);
    app.setWindowIcon(ResourcePicture::ProgramIcon());
    Translations::Install(app);
    std::string folder;
    std::string notice;
    if (const auto named = ReadCommandLine(app)) {
        folder = QFile::encodeName(*named).toStdString();
    } else {
        folder = CategoryFolder::PlayerFolder();
        notice = FillPlayerFolder(folder);
    }
    CategoryLibrary categories(folder);
    // Seeded from the clock, so that each run draws a different sequence of puzzles.
    RandomSource random(RandomSource::ClockSeed());
    Jukebox jukebox(categories, random);
    MainWindow window(categories, jukebox);
    if (!notice.empty()) {
        window.ShowFolderNotice(notice);
    }
    // Only the start-up benchmark sets this: it times the run up to the first painted window.
    if (qEnvironmentVariableIsSet("GALLOWBY_BENCH_EXIT_AFTER_PAINT")) {
        QObject::connect(&window, &MainWindow::FirstPainted, &app,
                         &FirstPaintReport::ReportAndQuit);
    }
    window.show();
    return app.exec();
}
