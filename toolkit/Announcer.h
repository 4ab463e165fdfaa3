// Has screen readers speak a short message from a window: each message is a new, invisible object
// of role Notification whose name is the text, shown in an invisible message area of role
// StatusBar. Orca speaks a notification at once when it becomes showing, and one that sits in a
// status bar as the bare text, without the word "notification" before it. Before a message Orca
// also reads the window it sits in when that is a dialog (the title and the dialog's text, each
// time), so a dialog's messages are shown in the area of the window that owns the dialog. The area
// holds only the newest message in sight: Orca's status bar command (Insert and keypad Enter,
// twice) in that window says "statusbar" and the last message again.
//
// Nothing else speaks a message with Debian 12's Qt 6.4 and Orca 43: Orca does not speak changes
// of a label's text, nor of a control's name or description, which Qt's AT-SPI bridge sends
// without the new text; Orca 43 has no handler for AT-SPI announcement events and reads live
// regions in web pages only; shown tool tips, alerts, labels and status bars inside a window are
// not spoken at all.
//
// A message for a window that is not (yet) active waits until it is and its focus has been
// announced, so that the reader's own words on activation do not come after it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

class Announcer : public QObject {
    Q_OBJECT
public:
    // Announces from `window` (its top-level window is used); owned by that window.
    explicit Announcer(QWidget* window);

    // Speaks `text` once the current event has been handled; the texts of one event are spoken
    // together, in order, as one message. An empty text is not announced.
    void Announce(const QString& text);

    // The object name of every message object, and of the area that holds them.
    static const QString& MessageObjectName();
    static const QString& AreaObjectName();
    // The newest message object shown from `window`'s top-level window; nullptr when none is.
    static const QWidget* Newest(const QWidget& window);
    // Its text, empty when there is none.
    static QString LastMessage(const QWidget& window);

    // The announcer of `window`'s top-level window, made on first use.
    static Announcer& Of(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMessage(const QString& text);
    void QueueShowing();
    void ShowPending();
    // The window whose area shows the messages: the outermost shown window that owns this one.
    QWidget* Host() const;
    QWidget* MessageArea() const;

    QWidget* window_;
    QStringList pending_;
    QPointer<QWidget> newest_;
    bool showingQueued_ = false;
};
