// The one door through which the library dialogs ask the player for a text or tell them something.
// The program uses QtPrompter; tests answer from a script, so that every path of every dialog can
// be driven without a person at the keyboard.
#pragma once

#include <QString>

class QWidget;

class Prompter {
public:
    enum class Icon { Information, Question, Warning };
    // YesNo makes Yes the default button.
    enum class Buttons { OK, YesNo };
    enum class Answer { OK, Yes, No };

    virtual ~Prompter() = default;

    // A modal input box over `owner`. Returns the typed text; Cancel answers with the empty text,
    // so callers treat Cancel and an empty field alike.
    virtual QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;

    // A modal message box over `owner`; returns the button that closed it (No when a Yes/No box is
    // closed any other way).
    virtual Answer MsgBox(QWidget* owner, const QString& text, const QString& title, Icon icon,
                          Buttons buttons) = 0;
};
