// Loaded into the game (LD_PRELOAD) by dialog_titles_wayland_test.sh, it opens the game's dialogs
// one after the other as a player does, from their menu items and the Solve button. Once a dialog
// is on the screen it writes one line to standard output:
//
//   dialog<TAB>title<TAB>width of the title's ink in Qt's own title bar font<TAB>grab.png
//
// where grab.png holds the dialog's contents as they were painted (for the test to find the dialog
// on the compositor's screenshot), and waits for a line on standard input before it closes the
// dialog and opens the next. After the last it writes "done" and quits the game.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct Opening {
    const char* action; // a menu item's object name, or nullptr for the Solve button
};

const std::vector<Opening> kOpenings = {
    {"mnuHelpAbout"},     {"mnuCatOptions"},     {"mnuCatEdit"},
    {"mnuCatAddShipped"}, {"mnuGameStatistics"}, {nullptr},
};

void Fail(const char* what) {
    std::fprintf(stderr, "dialog title driver: %s\n", what);
    std::fflush(stderr);
    QCoreApplication::exit(3);
}

QMainWindow* GameWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(widget); main != nullptr && main->isVisible()) {
            return main;
        }
    }
    return nullptr;
}

// Qt's Wayland title bar draws the title in the application's font at 14 pixels.
int TitleInkWidth(const QString& title) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    return QFontMetrics(font).boundingRect(title).width();
}

class Driver : public QObject {
public:
    Driver() {
        input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        input_->setEnabled(false);
        connect(input_, &QSocketNotifier::activated, this, &Driver::GoOn);
    }

    void OpenNext() {
        if (next_ == kOpenings.size()) {
            std::printf("done\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        QMainWindow* window = GameWindow();
        if (window == nullptr) {
            return Fail("no game window");
        }
        const Opening& opening = kOpenings[next_++];
        // The dialog runs its own event loop: the queued step runs inside it.
        QMetaObject::invokeMethod(this, &Driver::Report, Qt::QueuedConnection);
        if (opening.action != nullptr) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(opening.action));
            if (action == nullptr) {
                return Fail(opening.action);
            }
            action->trigger();
        } else {
            auto* solve = window->findChild<QPushButton*>(QStringLiteral("cmdSolve"));
            if (solve == nullptr) {
                return Fail("no Solve button");
            }
            solve->click();
        }
        // The dialog has closed: on to the next, from the game's own event loop.
        QMetaObject::invokeMethod(this, &Driver::OpenNext, Qt::QueuedConnection);
    }

private:
    void Report() {
        dialog_ = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog_ == nullptr) {
            // Not yet modal: the opening may still be on its way to the dialog's own loop.
            if (++attempts_ > 500) {
                return Fail("no dialog opened");
            }
            QTimer::singleShot(10, this, &Driver::Report);
            return;
        }
        attempts_ = 0;
        if (!QTest::qWaitForWindowExposed(dialog_)) {
            return Fail("the dialog was never shown");
        }
        const QString grab =
            QStringLiteral("%1/dialog-%2.png").arg(qEnvironmentVariable("DIALOG_GRABS")).arg(next_);
        if (!dialog_->grab().save(grab)) {
            return Fail("cannot save the dialog's grab");
        }
        std::printf("dialog\t%s\t%d\t%s\n", qPrintable(dialog_->windowTitle()),
                    TitleInkWidth(dialog_->windowTitle()), qPrintable(grab));
        std::fflush(stdout);
        input_->setEnabled(true);
    }

    void GoOn() {
        char line[64];
        if (read(STDIN_FILENO, line, sizeof line) <= 0) {
            input_->setEnabled(false);
            return Fail("standard input closed");
        }
        input_->setEnabled(false);
        if (dialog_ != nullptr) {
            dialog_->reject();
        }
    }

    QSocketNotifier* input_ = nullptr;
    QDialog* dialog_ = nullptr;
    std::size_t next_ = 0;
    int attempts_ = 0;
};

// Runs as the application object is made; the driving starts once the game's window is shown.
void Start() {
    auto* driver = new Driver;
    driver->setParent(QCoreApplication::instance());
    QMetaObject::invokeMethod(
        driver,
        [driver] {
            QMainWindow* window = GameWindow();
            if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
                return Fail("the game's window was never shown");
            }
            driver->OpenNext();
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
