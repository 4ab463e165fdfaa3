#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Enough for the reader to query the last few messages after the events that announced them.
constexpr std::size_t kKeptMessages = 4;

const char* const kAnnouncerName = "Announcer";

QAccessibleInterface* MessageFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget") && object != nullptr && object->isWidgetType() &&
        object->objectName() == Announcer::MessageObjectName()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(MessageFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

Announcer::Announcer(QWidget* window) : QObject(window->window()), window_(window->window()) {
    setObjectName(QLatin1String(kAnnouncerName));
    InstallFactory();
    window_->installEventFilter(this);
}

const QString& Announcer::MessageObjectName() {
    static const QString name = QStringLiteral("Announcement");
    return name;
}

Announcer& Announcer::Of(QWidget* window) {
    QWidget* top = window->window();
    auto* announcer =
        top->findChild<Announcer*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    return announcer != nullptr ? *announcer : *new Announcer(top);
}

const QWidget* Announcer::Newest(const QWidget& window) {
    const auto* announcer = window.window()->findChild<const Announcer*>(
        QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    return announcer != nullptr && !announcer->shown_.empty() ? announcer->shown_.back().data()
                                                              : nullptr;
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
    if (window_->isActiveWindow()) {
        QueueShowing();
    }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate && !pending_.isEmpty()) {
        // Activation moves the focus right after this event, and the reader speaks the window and
        // the focused control, each cutting off what it was saying: the messages come after.
        QueueShowing();
    }
    return QObject::eventFilter(watched, event);
}

void Announcer::QueueShowing() {
    // What one action announces is said as one message, after the action: a reader speaks each
    // new message at once, cutting off the one before.
    if (showingQueued_) {
        return;
    }
    showingQueued_ = true;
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
    const QString text = pending_.join(QLatin1Char(' '));
    pending_.clear();
    ShowMessage(text);
}

void Announcer::ShowMessage(const QString& text) {
    auto* message = new QWidget(window_);
    message->setObjectName(MessageObjectName());
    message->setAccessibleName(text);
    message->setAttribute(Qt::WA_TransparentForMouseEvents);
    message->setFocusPolicy(Qt::NoFocus);
    message->setGeometry(0, 0, 1, 1);
    message->lower();
    message->show();
    shown_.emplace_back(message);
    while (shown_.size() > kKeptMessages) {
        if (shown_.front()) {
            shown_.front()->deleteLater();
        }
        shown_.pop_front();
    }
}
