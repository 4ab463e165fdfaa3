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
    void WriteProperty(const QString& Name, const QVariant& Value, const QVariant& DefaultValue);
    QVariant ReadProperty(const QString& Name, const QVariant& DefaultValue) const;

    // The names in the order they were first written.
    QStringList Names() const;
    // The default stored beside a name; an invalid QVariant for a name never written.
    QVariant DefaultOf(const QString& Name) const;

private:
    struct Entry {
        QString name;
        QVariant value;
        QVariant defaultValue;
    };
    const Entry* Find(const QString& Name) const;
    Entry* Find(const QString& Name);

    std::vector<Entry> entries_;
};
