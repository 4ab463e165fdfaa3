/*
 * Filters the status label's events. Entering the label, or a change to its tool tip, sets a
 * pointing-hand cursor while the text is cut. A left-button release on a cut label opens one
 * reader window holding the tool tip's text. The window is built once and held by a QPointer, so
 * the pointer reads null after the window deletes itself on close. Each Open refills the window's
 * text.
 */
#include "StatusLineReader.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Parenting this object to the label ties its lifetime to the label, so line_ stays valid for as
// long as the filter can run.
StatusLineReader::StatusLineReader(QLabel& line) : QObject(&line), line_(line) {
    line_.installEventFilter(this);
}

bool StatusLineReader::Cut() const {
    // The text counts as cut when the label, at its current width, would need more height than it
    // has. An empty tool tip means there is nothing more to read.
    return !line_.toolTip().isEmpty() && line_.heightForWidth(line_.width()) > line_.height();
}

QDialog* StatusLineReader::Open() {
    if (window_ == nullptr) {
        // The window is parented to the label's top-level window, and the resize below makes it
        // three quarters as wide and half as tall as that window.
        window_ = new QDialog(line_.window());
        window_->setObjectName(QStringLiteral("frmStatus"));
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setWindowTitle(tr("Status"));
        auto* text = new QPlainTextEdit(window_);
        text->setObjectName(QStringLiteral("txtStatus"));
        text->setReadOnly(true);
        text->setAccessibleName(tr("Status"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window_);
        connect(buttons, &QDialogButtonBox::rejected, window_, &QDialog::close);
        auto* layout = new QVBoxLayout(window_);
        layout->addWidget(text);
        layout->addWidget(buttons);
        window_->resize(line_.window()->width() * 3 / 4, line_.window()->height() / 2);
    }
    // The text as the line holds it now, which may have grown since the window opened.
    window_->findChild<QPlainTextEdit*>()->setPlainText(line_.toolTip());
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

void StatusLineReader::ShowCursor() {
    if (Cut()) {
        line_.setCursor(Qt::PointingHandCursor);
    } else {
        line_.unsetCursor();
    }
}

bool StatusLineReader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &line_) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::ToolTipChange) {
            ShowCursor();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && Cut()) {
            Open();
            // Returning true consumes the release, so the label does not also handle the click.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
