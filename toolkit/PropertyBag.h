// The saved properties of a control: each under its own name, in the order written, with the
// default that stood beside it. Reading a name that was never written gives the caller's default.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class PropertyBag {
public:
    // Writing a name again replaces its value and default in place.
    void Write(const QString& name, const QVariant& value, const QVariant& defaultValue);
    QVariant Read(const QString& name, const QVariant& defaultValue) const;

    // The names in the order they were first written.
    QStringList Names() const;
    // The default stored beside a name; an invalid QVariant for a name never written.
    QVariant DefaultOf(const QString& name) const;

private:
    struct Entry {
        QString name;
        QVariant value;
        QVariant defaultValue;
    };
    const Entry* Find(const QString& name) const;
    Entry* Find(const QString& name);

    std::vector<Entry> entries_;
};
