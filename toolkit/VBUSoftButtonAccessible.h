// What a screen reader learns of a soft button: a push button named by its caption, with its
// enabled state, and a press action that clicks it.
#pragma once

#include <QAccessibleWidget>

class VBUSoftButton;

class VBUSoftButtonAccessible : public QAccessibleWidget {
public:
    explicit VBUSoftButtonAccessible(VBUSoftButton* button);

    // Registers the interface with Qt's accessibility once per program.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    VBUSoftButton* Button() const;
};
