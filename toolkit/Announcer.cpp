/*
 * Turns texts into screen-reader messages. Announce collects texts in pending_. QueueShowing posts
 * one zero-delay call per event, and that call joins the texts and shows them as a new message
 * widget in the host window's message area. While the window is inactive the texts wait until the
 * event filter sees WindowActivate. The accessibility factory gives the message and area widgets
 * their roles by object name, and newest_ tracks the last message shown.
 */
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// The newest messages stay alive a while: the reader asks for their names after the events that
// showed them.
constexpr qsizetype kKeptMessages = 4;

// Object name by which Of and Newest find the announcer among the window's direct children.
const char* const kAnnouncerName = "Announcer";

// Only plain QWidgets with one of the two object names get a custom interface. Returning nullptr
// lets Qt use its usual interface for every other object.
QAccessibleInterface* MessageFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (object->objectName() == Announcer::MessageObjectName()) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (object->objectName() == Announcer::AreaObjectName()) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    return nullptr;
}

// An invisible widget of one pixel at the window's corner, under everything and never in the way.
void MakeUnseen(QWidget& widget) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setGeometry(0, 0, 1, 1);
}

void InstallFactory() {
    // A static local is initialised once, so the factory is installed once per process however
    // many announcers are made.
    static const bool installed = [] {
        QAccessible::installFactory(MessageFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

// Parented to the top-level window, so the announcer is destroyed with it and window_ stays valid
// for the announcer's whole life.
Announcer::Announcer(QWidget* window) : QObject(window->window()), window_(window->window()) {
    setObjectName(QLatin1String(kAnnouncerName));
    InstallFactory();
    window_->installEventFilter(this);
}

const QString& Announcer::MessageObjectName() {
    static const QString name = QStringLiteral("Announcement");
    return name;
}

const QString& Announcer::AreaObjectName() {
    static const QString name = QStringLiteral("Announcements");
    return name;
}

Announcer& Announcer::Of(QWidget* window) {
    QWidget* top = window->window();
    auto* announcer =
        top->findChild<Announcer*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    // A new announcer parents itself to top, so the next call for the same window finds it.
    return announcer != nullptr ? *announcer : *new Announcer(top);
}

const QWidget* Announcer::Newest(const QWidget& window) {
    const auto* announcer = window.window()->findChild<const Announcer*>(
        QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    // newest_ turns null once its message widget is deleted.
    return announcer != nullptr ? announcer->newest_.data() : nullptr;
}

QString Announcer::LastMessage(const QWidget& window) {
    const QWidget* newest = Newest(window);
    return newest != nullptr ? newest->accessibleName() : QString();
}

void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    pending_.append(text);
    // For an inactive window the text stays in pending_ until the window is activated.
    if (window_->isActiveWindow()) {
        QueueShowing();
    }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate && !pending_.isEmpty()) {
        // Orca stops speaking when the window before is deactivated, then reads this window and
        // the control that gets the focus right after this event: the messages come after that,
        // where nothing cuts them off.
        QueueShowing();
    }
    return QObject::eventFilter(watched, event);
}

void Announcer::QueueShowing() {
    // What one action announces is said as one message, once the action is over.
    if (showingQueued_) {
        return;
    }
    showingQueued_ = true;
    // Runs after the current event is handled; with this as the context, the call is dropped if
    // the announcer is destroyed first. If the window is no longer active by then, the texts stay
    // pending for the next activation.
    QTimer::singleShot(0, this, [this] {
        showingQueued_ = false;
        if (window_->isActiveWindow()) {
            ShowPending();
        }
    });
}

void Announcer::ShowPending() {
    if (pending_.isEmpty()) {
        return;
    }
    // The texts "A" and "B" from one event become the single message "A B".
    const QString text = pending_.join(QLatin1Char(' '));
    pending_.clear();
    ShowMessage(text);
}

QWidget* Announcer::Host() const {
    QWidget* host = window_;
    // Climbs through the owning windows while each is visible: a dialog over a shown main window
    // gets the main window as its host.
    while (host->parentWidget() != nullptr && host->parentWidget()->window()->isVisible()) {
        host = host->parentWidget()->window();
    }
    return host;
}

QWidget* Announcer::MessageArea() const {
    QWidget* host = Host();
    if (auto* area = host->findChild<QWidget*>(AreaObjectName(), Qt::FindDirectChildrenOnly)) {
        return area;
    }
    auto* area = new QWidget(host);
    area->setObjectName(AreaObjectName());
    MakeUnseen(*area);
    area->lower();
    area->show();
    return area;
}

void Announcer::ShowMessage(const QString& text) {
    QWidget* area = MessageArea();
    QList<QWidget*> older =
        area->findChildren<QWidget*>(MessageObjectName(), Qt::FindDirectChildrenOnly);
    for (QWidget* message : older) {
        // Hiding older messages leaves only the new one showing in the area.
        message->hide();
    }
    // Deletes from the start of the list while i + 4 <= size. With 5 older messages, entries 0 and
    // 1 go, so 3 older messages and the new one (4 in all) stay alive.
    for (qsizetype i = 0; i + kKeptMessages <= older.size(); ++i) {
        older[i]->deleteLater();
    }
    auto* message = new QWidget(area);
    message->setObjectName(MessageObjectName());
    message->setAccessibleName(text);
    MakeUnseen(*message);
    message->show();
    newest_ = message;
}
