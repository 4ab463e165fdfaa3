// Calls a dialog's refresh each time the dialog becomes the active window again: the moment the
// player may come back from another copy of the game or another program that changed the
// category folder. The call waits until the dialog is the one the player acts in, never in the
// middle of one of its own steps that asked the player something.
#pragma once

#include <functional>

#include <QObject>

class QDialog;

class ActivationRefresh : public QObject {
    Q_OBJECT
public:
    // Owned by `dialog`.
    static void Install(QDialog& dialog, std::function<void()> refresh);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActivationRefresh(QDialog& dialog, std::function<void()> refresh);
    void RefreshWhenIdle();

    QDialog& dialog_;
    std::function<void()> refresh_;
    bool queued_ = false;
};
