#include "PropertyBag.h"

#include <algorithm>

namespace {

// The entry named `Name` in `entries`, const or not, or nullptr.
template <typename Entries> auto FindIn(Entries& entries, const QString& Name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry.name == Name; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const PropertyBag::Entry* PropertyBag::Find(const QString& Name) const {
    return FindIn(entries_, Name);
}

PropertyBag::Entry* PropertyBag::Find(const QString& Name) {
    return FindIn(entries_, Name);
}

void PropertyBag::WriteProperty(const QString& Name, const QVariant& Value,
                                const QVariant& DefaultValue) {
    if (Entry* existing = Find(Name)) {
        existing->value = Value;
        existing->defaultValue = DefaultValue;
        return;
    }
    entries_.push_back(Entry{Name, Value, DefaultValue});
}

QVariant PropertyBag::ReadProperty(const QString& Name, const QVariant& DefaultValue) const {
    const Entry* entry = Find(Name);
    return entry != nullptr ? entry->value : DefaultValue;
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
