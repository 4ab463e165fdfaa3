#include "ShortcutsAfterScreenReader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>

ShortcutsAfterScreenReader::ShortcutsAfterScreenReader(std::function<bool()> readerListens,
                                                       QObject* parent)
    : QObject(parent), readerListens_(std::move(readerListens)) {}

bool ShortcutsAfterScreenReader::DefaultReaderListens() {
    return QAccessible::isActive();
}

bool ShortcutsAfterScreenReader::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Qt asks the window whether a key the window system just reported is a shortcut, before
        // the key press itself is sent (and taken by the bridge). Accepted, it is a plain key
        // press for now.
        if (event->spontaneous() && receiver->isWindowType() && KeepShortcutOfNewPress()) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        // The bridge posts its copy to the window the press was meant for; a press that reaches a
        // widget as the window system sent it was held by nobody.
        if (!event->spontaneous() && receiver->isWindowType()) {
            readerHoldsPresses_ = true;
        } else if (event->spontaneous() && receiver->isWidgetType() && shortcutKept_) {
            return DeliverWithShortcut(receiver, static_cast<QKeyEvent&>(*event));
        }
        return false;
    default:
        return false;
    }
}

bool ShortcutsAfterScreenReader::KeepShortcutOfNewPress() {
    shortcutKept_ = readerListens_() && readerHoldsPresses_;
    return shortcutKept_;
}

bool ShortcutsAfterScreenReader::DeliverWithShortcut(QObject* receiver, QKeyEvent& press) {
    shortcutKept_ = false;
    readerHoldsPresses_ = false;
    // Qt matches a key press that did not come from the window system against the shortcuts
    // before delivering it, as it does with the bridge's copies.
    QKeyEvent copy(press.type(), press.key(), press.modifiers(), press.nativeScanCode(),
                   press.nativeVirtualKey(), press.nativeModifiers(), press.text(),
                   press.isAutoRepeat(), static_cast<quint16>(press.count()));
    copy.setTimestamp(press.timestamp());
    QCoreApplication::sendEvent(receiver, &copy);
    press.accept();
    return true;
}
