/*
 * A Qt accessibility interface for SoftButton, created by a factory that Install registers once.
 * The factory answers only for the class name SoftButton. The interface reports the name from the
 * caption when no accessible name is set, the pressed and hot-tracked states from the button, one
 * press action that runs Click, and no key bindings.
 */
#include "SoftButtonAccessible.h"

#include "SoftButton.h"

namespace {

QAccessibleInterface* SoftButtonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SoftButton") && object != nullptr && object->isWidgetType()) {
        return new SoftButtonAccessible(static_cast<SoftButton*>(object));
    }
    // Returning null leaves the object to other factories or to Qt's own interfaces.
    return nullptr;
}

} // namespace

SoftButtonAccessible::SoftButtonAccessible(SoftButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

void SoftButtonAccessible::Install() {
    // A function-local static is initialised once, so every button can call Install while the
    // factory is registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(SoftButtonFactory);
        return true;
    }();
    (void)installed;
}

SoftButton* SoftButtonAccessible::Button() const {
    return static_cast<SoftButton*>(widget());
}

QString SoftButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = QAccessibleWidget::text(t); // an accessible name set by the owner wins
        return name.isEmpty() ? Button()->Caption() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State SoftButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // These follow the mouse state, so a reader can tell a held or hovered button.
    state.pressed = Button()->Pressed();
    state.hotTracked = Button()->Hovering();
    return state;
}

QStringList SoftButtonAccessible::actionNames() const {
    return {QAccessibleActionInterface::pressAction()};
}

void SoftButtonAccessible::doAction(const QString& actionName) {
    if (actionName == QAccessibleActionInterface::pressAction()) {
        Button()->Click();
    }
}

QStringList SoftButtonAccessible::keyBindingsForAction(const QString&) const {
    return {};
}
