/*
 * Implements the Prompter prompts with Qt's standard dialogs, each shown modally over `owner` with
 * the fixed-dialog hints. Every text is shown as plain text, never as markup. The message boxes
 * turn the Prompter's icon and button choices into Qt's and map the button clicked back to an
 * Answer. The file choosers pass straight through to QFileDialog.
 */
#include "QtPrompter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "FixedDialog.h"
#include <limits>

namespace {

QMessageBox::Icon ToQtIcon(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Information:
        // Information leaves the switch and takes the shared return below.
        break;
    }
    return QMessageBox::Information;
}

} // namespace

QString QtPrompter::InputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultText) {
    QInputDialog box(owner);
    FixedDialog::GiveHints(box);
    box.setInputMode(QInputDialog::TextInput);
    // The line edit's own limit of 32,767 characters would cut a longer puzzle as soon as it is
    // offered for editing, and OK would store it cut.
    if (auto* field = box.findChild<QLineEdit*>()) {
        field->setMaxLength(std::numeric_limits<int>::max());
    }
    box.setLabelText(prompt);
    // Prompts name categories and puzzles, which are shown as typed, never as markup.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    box.setWindowTitle(title);
    box.setTextValue(defaultText);
    // Cancel and the close box give an empty string, the same answer as an accepted empty field.
    if (box.exec() != QDialog::Accepted) {
        return QString();
    }
    return box.textValue();
}

Prompter::Answer QtPrompter::MsgBox(QWidget* owner, const QString& text, const QString& title,
                                    Icon icon, Buttons buttons) {
    // A box with only OK answers OK however it is closed.
    if (buttons == Buttons::OK) {
        QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Ok, owner);
        box.setTextFormat(Qt::PlainText);
        FixedDialog::GiveHints(box);
        box.exec();
        return Answer::OK;
    }
    if (buttons == Buttons::RetryExportQuit) {
        return AskRetryExportQuit(owner, text, title, icon);
    }
    // Any other Buttons value is shown as Yes/No: Enter answers Yes and Escape answers No.
    QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    FixedDialog::GiveHints(box);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Prompter::Answer QtPrompter::AskRetryExportQuit(QWidget* owner, const QString& text,
                                                const QString& title, Icon icon) {
    // The box starts with no buttons, so the custom buttons below set both order and roles.
    QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry =
        box.addButton(QCoreApplication::translate("QtPrompter", "&Retry"), QMessageBox::AcceptRole);
    QPushButton* exportButton = box.addButton(
        QCoreApplication::translate("QtPrompter", "&Export..."), QMessageBox::ActionRole);
    QPushButton* quit = box.addButton(QCoreApplication::translate("QtPrompter", "&Quit and Keep"),
                                      QMessageBox::DestructiveRole);
    // Escape and the close box go back to the game: nothing is decided.
    QPushButton* stay = box.addButton(QMessageBox::Cancel);
    FixedDialog::GiveHints(box);
    box.setDefaultButton(retry);
    box.setEscapeButton(stay);
    box.exec();
    // The answer is read from the button that was clicked rather than from exec, since custom
    // buttons give exec no standard code.
    if (box.clickedButton() == retry) {
        return Answer::Retry;
    }
    if (box.clickedButton() == exportButton) {
        return Answer::Export;
    }
    // The Cancel button, Escape and the close box all answer No.
    return box.clickedButton() == quit ? Answer::Quit : Answer::No;
}

QString QtPrompter::OpenFileName(QWidget* owner, const QString& title, const QString& filter) {
    // No start folder is given; a cancelled dialog answers an empty path.
    return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

QString QtPrompter::SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                 const QString& filter) {
    return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}
