// Reaches a window's controls as a screen reader or a UI tool does: by their object names. The
// windows keep their widgets private; a control that is not there fails the test (an exception
// that GoogleTest reports) instead of crashing it.
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace testsupport {

template <typename Control> Control* Named(const QObject& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        throw std::runtime_error("no " + std::string(Control::staticMetaObject.className()) +
                                 " named \"" + name.toStdString() + "\" in " +
                                 window.objectName().toStdString());
    }
    return control;
}

} // namespace testsupport
