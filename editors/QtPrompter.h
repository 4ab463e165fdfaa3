// The player's prompts: Qt's own input and message boxes.
#pragma once

#include "Prompter.h"

// Each override opens a modal Qt dialog over `owner` and returns only once the player closes it.
class QtPrompter : public Prompter {
public:
    QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    Answer MsgBox(QWidget* owner, const QString& text, const QString& title, Icon icon,
                  Buttons buttons) override;
    QString OpenFileName(QWidget* owner, const QString& title, const QString& filter) override;
    QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                         const QString& filter) override;

private:
    // The four-way box behind Buttons::RetryExportQuit; Cancel, Escape and closing answer No.
    static Answer AskRetryExportQuit(QWidget* owner, const QString& text, const QString& title,
                                     Icon icon);
};
