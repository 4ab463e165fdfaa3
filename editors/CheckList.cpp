#include "CheckList.h"

#include <QAccessible>

#include "CheckListAccessible.h"

namespace {

QAccessibleInterface* CheckListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CheckList::staticMetaObject.className())) {
        if (auto* list = qobject_cast<CheckList*>(object)) {
            return new CheckListAccessible(list);
        }
    }
    return nullptr;
}

} // namespace

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    // The factory answers only for this class's own name, so every other list keeps Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(CheckListFactory);
        return true;
    }();
    (void)installed;
}
