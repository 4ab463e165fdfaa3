// Loaded into the built game by the stop tests (LD_PRELOAD), it plays the part of a player, as
// its environment says, and then leaves the game running for the test to stop it:
//   GALLOWBY_DRIVER_MOVE_TO="x,y"      moves the main window there;
//   GALLOWBY_DRIVER_TYPE="one|two"     opens Edit Categories, edits the first category and adds
//                                      these puzzles, leaving the puzzle editor open;
//   GALLOWBY_DRIVER_ANSWER=1           answers every message box with its default button, printing
//                                      "message box: " and its text on one line, and quits the
//                                      game after the first.
// It prints "ready" on a line of standard output once it is done. It knows the game only as a
// player does, by its menus and dialogs, so the game carries no hook for it.
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <cstdio>

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "stop driver: %s\n", what);
    std::fflush(stderr);
    QCoreApplication::exit(3);
}

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QMainWindow* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(widget); main != nullptr && main->isVisible()) {
            return main;
        }
    }
    return nullptr;
}

// The visible dialog that has a control of `type` named `name` of its own (not one of a dialog it
// owns).
template <typename Child> QDialog* DialogWith(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible() &&
            dialog->findChild<Child*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly) !=
                nullptr) {
            return dialog;
        }
    }
    return nullptr;
}

QPushButton* Button(QDialog* dialog, const char* name) {
    return dialog == nullptr ? nullptr
                             : dialog->findChild<QPushButton*>(QString::fromLatin1(name),
                                                               Qt::FindDirectChildrenOnly);
}

// Runs inside the event loop of the input box that Add Puzzle opened.
void TypeInInputBox(const QString& text) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QInputDialog*>(widget); box != nullptr && box->isVisible()) {
            box->setTextValue(text);
            return box->accept();
        }
    }
    Fail("no input box");
}

// Runs inside the puzzle editor's event loop.
void AddPuzzles() {
    QPushButton* add = Button(DialogWith<QAbstractItemView>("lstPhrases"), "cmdAdd");
    if (add == nullptr) {
        return Fail("no puzzle editor");
    }
    const QStringList puzzles =
        qEnvironmentVariable("GALLOWBY_DRIVER_TYPE").split(QLatin1Char('|'));
    for (const QString& puzzle : puzzles) {
        QMetaObject::invokeMethod(
            qApp, [puzzle] { TypeInInputBox(puzzle); }, Qt::QueuedConnection);
        add->click();
    }
    Say(QStringLiteral("ready"));
}

// Runs inside the category editor's event loop.
void EditFirstCategory() {
    QDialog* editor = DialogWith<QListWidget>("lstCategories");
    auto* list = editor != nullptr
                     ? editor->findChild<QListWidget*>("lstCategories", Qt::FindDirectChildrenOnly)
                     : nullptr;
    if (list == nullptr || list->count() == 0) {
        return Fail("no category list");
    }
    list->setCurrentRow(0);
    QMetaObject::invokeMethod(qApp, &AddPuzzles, Qt::QueuedConnection);
    Button(editor, "cmdEdit")->click();
}

// Answers message boxes as they are shown.
class BoxAnswerer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                this, [box] { Answer(box); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Answer(QMessageBox* box) {
        Say(QStringLiteral("message box: ") +
            box->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        QAbstractButton* answer = box->defaultButton() != nullptr
                                      ? static_cast<QAbstractButton*>(box->defaultButton())
                                      : box->button(QMessageBox::Ok);
        // Quits once the game has done what the answer asks.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        if (answer != nullptr) {
            answer->click();
        } else {
            box->reject();
        }
    }
};

void Drive() {
    QMainWindow* window = MainWindow();
    if (window == nullptr) {
        return Fail("no main window");
    }
    if (qEnvironmentVariableIsSet("GALLOWBY_DRIVER_MOVE_TO")) {
        const QStringList place =
            qEnvironmentVariable("GALLOWBY_DRIVER_MOVE_TO").split(QLatin1Char(','));
        if (place.size() != 2) {
            return Fail("no place to move the window to");
        }
        window->move(place[0].toInt(), place[1].toInt());
    }
    if (!qEnvironmentVariableIsSet("GALLOWBY_DRIVER_TYPE")) {
        return Say(QStringLiteral("ready"));
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == QLatin1String("&Edit Categories...")) {
            QMetaObject::invokeMethod(qApp, &EditFirstCategory, Qt::QueuedConnection);
            return action->trigger();
        }
    }
    Fail("no Edit Categories menu item");
}

// Runs as the application object is made; the driving starts once its event loop runs.
void Start() {
    if (qEnvironmentVariableIsSet("GALLOWBY_DRIVER_ANSWER")) {
        qApp->installEventFilter(new BoxAnswerer);
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &Drive, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
