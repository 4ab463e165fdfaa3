// Has screen readers speak a short message from a window: each message is a new, invisible child
// of the window whose accessible role is Notification and whose name is the text, shown as it is
// made. Orca speaks such an object at once when it becomes showing; it does not speak changes of a
// label's text or of a control's name or description, which Qt's AT-SPI bridge sends without the
// new text. A message for a window that is not (yet) active waits until it is and its focus has
// been announced, so that the reader's own words on activation do not cut it off.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>

class QWidget;

class Announcer : public QObject {
    Q_OBJECT
public:
    // Announces from `window` (its top-level window is used); owned by that window.
    explicit Announcer(QWidget* window);

    // Speaks `text` once the current event has been handled; the texts of one event are spoken
    // together, in order. An empty text is not announced.
    void Announce(const QString& text);

    // The object name of every message object.
    static const QString& MessageObjectName();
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

    QWidget* window_;
    QStringList pending_;
    // The newest messages stay alive a while: the reader asks for the name after the event.
    std::deque<QPointer<QWidget>> shown_;
    bool showingQueued_ = false;
};
