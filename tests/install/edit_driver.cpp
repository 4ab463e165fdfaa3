// Loaded into the installed game by the install test (LD_PRELOAD), it plays the part of a player
// who makes one edit: it opens Category Options, switches the first category with Space, presses
// OK and quits the game. A message box the game shows meanwhile is answered with its default button
// and its text printed on one line of standard output, prefixed "message box: ", for the test to
// check. It knows the game only as a player does, by its menu and dialog texts, so the game carries
// no hook for it.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "edit driver: %s\n", what);
    QCoreApplication::exit(3);
}

QAction* FindAction(QWidget* window, const QString& text) {
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

QDialog* OpenDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog != nullptr && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Runs inside the event loop of a message box that the OK of the dialog opened, if any.
void AnswerMessageBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            std::printf("message box: %s\n",
                        qPrintable(box->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &AnswerMessageBoxes, Qt::QueuedConnection);
            QAbstractButton* answer = box->defaultButton() != nullptr
                                          ? static_cast<QAbstractButton*>(box->defaultButton())
                                          : box->button(QMessageBox::Ok);
            if (answer != nullptr) {
                answer->click();
            } else {
                box->reject();
            }
            return;
        }
    }
}

void SwitchFirstCategoryAndPressOk() {
    QDialog* dialog = OpenDialog();
    auto* list = dialog != nullptr ? dialog->findChild<QListWidget*>() : nullptr;
    if (list == nullptr || list->count() == 0) {
        return Fail("no Category Options list");
    }
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Space);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) {
            QMetaObject::invokeMethod(qApp, &AnswerMessageBoxes, Qt::QueuedConnection);
            return button->click();
        }
    }
    Fail("no OK button");
}

void Drive() {
    QMainWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(widget); main != nullptr && main->isVisible()) {
            window = main;
        }
    }
    QAction* options = window != nullptr ? FindAction(window, "Category &Options...") : nullptr;
    if (options == nullptr) {
        return Fail("no Category Options menu item");
    }
    // The dialog runs its own event loop: the queued step runs inside it.
    QMetaObject::invokeMethod(qApp, &SwitchFirstCategoryAndPressOk, Qt::QueuedConnection);
    options->trigger();
    QCoreApplication::exit(0);
}

// Runs as the application object is made; the driving starts once its event loop runs.
void Start() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &Drive, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
