/*
 * Keeps properties in a vector searched linearly by name, so a lookup costs time in proportion to
 * the number of entries, and storage order is first-written order. Both Find overloads share one
 * template, so the const and mutable searches cannot drift apart.
 */
#include "PropertyBag.h"

#include <algorithm>

namespace {

// The entry named `name` in `entries`, const or not, or nullptr.
template <typename Entries> auto FindIn(Entries& entries, const QString& name) {
    // QString equality is case-sensitive, so names that differ only in case are separate entries.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry.name == name; });
    // Dereferences only when an entry was found; the end iterator gives nullptr.
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const PropertyBag::Entry* PropertyBag::Find(const QString& name) const {
    return FindIn(entries_, name);
}

PropertyBag::Entry* PropertyBag::Find(const QString& name) {
    return FindIn(entries_, name);
}

void PropertyBag::Write(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    if (Entry* existing = Find(name)) {
        existing->value = value;
        existing->defaultValue = defaultValue;
        return;
    }
    entries_.push_back(Entry{name, value, defaultValue});
}

QVariant PropertyBag::Read(const QString& name, const QVariant& defaultValue) const {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->value : defaultValue;
}

QStringList PropertyBag::Names() const {
    QStringList names;
    for (const Entry& entry : entries_) {
        names << entry.name;
    }
    return names;
}

QVariant PropertyBag::DefaultOf(const QString& name) const {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->defaultValue : QVariant();
}
