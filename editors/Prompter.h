// The one door through which the library dialogs ask the player for a text or tell them something.
// The program uses QtPrompter; tests answer from a script, so that every path of every dialog can
// be driven without a person at the keyboard.
#pragma once

#include <QString>

class QWidget;

class Prompter {
public:
    enum class Icon { Information, Question, Warning };
    // YesNo makes Yes the default button. RetryExportQuit, asked when changes could not be saved
    // and the game is to end, makes Retry the default.
    enum class Buttons { OK, YesNo, RetryExportQuit };
    enum class Answer { OK, Yes, No, Retry, Export, Quit };

    virtual ~Prompter() = default;

    // A modal input box over `owner`. Returns the typed text; Cancel answers with the empty text,
    // so callers treat Cancel and an empty field alike.
    virtual QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;

    // A modal message box over `owner`; returns the button that closed it (No when a box with
    // more than OK is closed any other way).
    virtual Answer MsgBox(QWidget* owner, const QString& text, const QString& title, Icon icon,
                          Buttons buttons) = 0;

    // The desktop's modal file dialog over `owner`, for a file to read: the chosen path, or the
    // empty text when the player cancels (as a prompter that cannot show one does). `filter` as
    // Qt's file dialogs take it ("Text files (*.txt);;All files (*)").
    virtual QString OpenFileName(QWidget* owner, const QString& title, const QString& filter) {
        (void)owner, (void)title, (void)filter;
        return QString();
    }
    // The same for a file to write, starting at `suggested`; the dialog itself asks before it
    // answers with a file that exists.
    virtual QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                 const QString& filter) {
        (void)owner, (void)title, (void)suggested, (void)filter;
        return QString();
    }
};
