#include "PropertyBag.h"

#include <algorithm>

const PropertyBag::Entry* PropertyBag::Find(const QString& Name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.name == Name; });
    return found == entries_.end() ? nullptr : &*found;
}

void PropertyBag::WriteProperty(const QString& Name, const QVariant& Value,
                                const QVariant& DefaultValue) {
    if (const Entry* existing = Find(Name)) {
        auto& entry = const_cast<Entry&>(*existing);
        entry.value = Value;
        entry.defaultValue = DefaultValue;
        return;
    }
    entries_.push_back(Entry{Name, Value, DefaultValue});
}

QVariant PropertyBag::ReadProperty(const QString& Name, const QVariant& DefaultValue) const {
    const Entry* entry = Find(Name);
    return entry != nullptr ? entry->value : DefaultValue;
}

bool PropertyBag::Contains(const QString& Name) const {
    return Find(Name) != nullptr;
}

QStringList PropertyBag::Names() const {
    QStringList names;
    for (const Entry& entry : entries_) {
        names << entry.name;
    }
    return names;
}

QVariant PropertyBag::DefaultOf(const QString& Name) const {
    const Entry* entry = Find(Name);
    return entry != nullptr ? entry->defaultValue : QVariant();
}
