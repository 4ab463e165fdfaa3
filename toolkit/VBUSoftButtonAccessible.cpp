/*
 * Gives Qt's accessibility layer a push-button interface for VBUSoftButton widgets. A factory
 * builds one when Qt asks about a VBUSoftButton, and the overrides read the caption, pressed state
 * and hover state from the widget and send the press action to PerformClick.
 */
#include "VBUSoftButtonAccessible.h"

#include "VBUSoftButton.h"

namespace {

QAccessibleInterface* SoftButtonFactory(const QString& className, QObject* object) {
    // The static_cast below relies on the class name Qt passes in belonging only to VBUSoftButton
    // widgets.
    if (className == QLatin1String("VBUSoftButton") && object != nullptr &&
        object->isWidgetType()) {
        return new VBUSoftButtonAccessible(static_cast<VBUSoftButton*>(object));
    }
    return nullptr;
}

} // namespace

VBUSoftButtonAccessible::VBUSoftButtonAccessible(VBUSoftButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

void VBUSoftButtonAccessible::Install() {
    // A function-local static runs its initializer once, so repeated calls register the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(SoftButtonFactory);
        return true;
    }();
    (void)installed;
}

VBUSoftButton* VBUSoftButtonAccessible::Button() const {
    return static_cast<VBUSoftButton*>(widget());
}

QString VBUSoftButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = QAccessibleWidget::text(t); // an accessible name set by the owner wins
        return name.isEmpty() ? Button()->Caption() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State VBUSoftButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->Pressed();
    state.hotTracked = Button()->Hovering();
    return state;
}

QStringList VBUSoftButtonAccessible::actionNames() const {
    return {QAccessibleActionInterface::pressAction()};
}

void VBUSoftButtonAccessible::doAction(const QString& actionName) {
    if (actionName == QAccessibleActionInterface::pressAction()) {
        Button()->PerformClick();
    }
}

// No keyboard shortcut is reported for the press action.
QStringList VBUSoftButtonAccessible::keyBindingsForAction(const QString&) const {
    return {};
}
