// Every dialog of the game shows its whole title, however large the desktop's font, asks for no
// minimise or maximise button, and opens centred over the game's window: each is opened as the
// player opens it, from its menu or button. (Qt's own Wayland title bar: DialogTitles in
// tests/app.)
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

#include "DialogFit.h"
#include "PlayRecordKeeper.h"
#include "PosixFileSystem.h"
#include "StatisticsDialog.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

struct Seen {
    QString title;
    QRect geometry;
    QWidget* owner = nullptr;
    Qt::WindowFlags flags;
};

// Closes whatever modal dialog is open once the event loop runs, noting what it was.
void SeeAndClose(Seen& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        seen = {dialog->windowTitle(), dialog->frameGeometry(),
                dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr,
                dialog->windowFlags()};
        dialog->reject();
    });
}

class DialogFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = QApplication::font();
        QFont large = saved_;
        large.setPointSize(20);
        QApplication::setFont(large);
        qApp->installEventFilter(&fitter_);
    }
    void TearDown() override {
        qApp->removeEventFilter(&fitter_);
        QApplication::setFont(saved_);
    }

private:
    QFont saved_;
    DialogFitter fitter_;
};

TEST_F(DialogFitTest, EveryDialogShowsItsWholeTitleAndOpensOverTheGame) {
    auto game = OnePuzzle("dialog-fit", "Abc");
    game->ShowActive();
    MainWindow& w = *game->window;
    // Room on the screen around the game, so that no dialog needs moving to stay on it.
    w.move(80, 150);
    QTemporaryDir state;
    PlayRecordKeeper keeper(std::make_shared<PosixFileSystem>(), state.path().toStdString());

    struct Opening {
        const char* name;
        std::function<void()> open;
    };
    const auto menu = [&w](const char* action) {
        return [&w, action] { Named<QAction>(w, action)->trigger(); };
    };
    const Opening openings[] = {
        {"about", menu("mnuHelpAbout")},
        {"category options", menu("mnuCatOptions")},
        {"edit categories", menu("mnuCatEdit")},
        {"add shipped categories", menu("mnuCatAddShipped")},
        {"solve", [&w] { Named<QPushButton>(w, "cmdSolve")->click(); }},
        {"statistics",
         [&] {
             StatisticsDialog dialog(keeper, &w);
             dialog.exec();
         }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        Seen seen;
        SeeAndClose(seen);
        opening.open();
        ASSERT_FALSE(seen.title.isEmpty()) << "no dialog opened";
        EXPECT_GE(seen.geometry.width(), DialogFit::TitleBarWidth(seen.title))
            << seen.title.toStdString();
        EXPECT_EQ(seen.owner, &w);
        // A dialog asks for neither a minimise nor a maximise button.
        EXPECT_FALSE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << seen.title.toStdString();
        const QPoint off = seen.geometry.center() - w.frameGeometry().center();
        EXPECT_LE(std::abs(off.x()), 1) << seen.title.toStdString();
        EXPECT_LE(std::abs(off.y()), 1) << seen.title.toStdString();
    }
}

TEST(DialogFitRule, TheTitleBarHoldsTheBoldTitleAnIconAndThreeButtons) {
    const QString title = QStringLiteral("Category Options");
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    EXPECT_GE(DialogFit::TitleBarWidth(title),
              metrics.horizontalAdvance(title) + 4 * metrics.height());
    EXPECT_GT(DialogFit::TitleBarWidth(title + title), DialogFit::TitleBarWidth(title));
}

} // namespace
