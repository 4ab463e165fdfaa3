#include "ActivationRefresh.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

void ActivationRefresh::Install(QDialog& dialog, std::function<void()> refresh) {
    dialog.installEventFilter(new ActivationRefresh(dialog, std::move(refresh)));
}

ActivationRefresh::ActivationRefresh(QDialog& dialog, std::function<void()> refresh)
    : QObject(&dialog), dialog_(dialog), refresh_(std::move(refresh)) {}

bool ActivationRefresh::eventFilter(QObject* watched, QEvent* event) {
    // Queued: the activation also comes while one of the dialog's own steps closes a box it
    // opened, and that step goes on with the collection as it found it.
    if (watched == &dialog_ && event->type() == QEvent::WindowActivate && !queued_) {
        queued_ = true;
        QMetaObject::invokeMethod(this, &ActivationRefresh::RefreshWhenIdle, Qt::QueuedConnection);
    }
    return false;
}

void ActivationRefresh::RefreshWhenIdle() {
    queued_ = false;
    // Another window modal over the dialog (a box of one of its steps, the puzzle editor) acts
    // on the collection as it is; the refresh comes when the dialog is active again.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == &dialog_) {
        refresh_();
    }
}
