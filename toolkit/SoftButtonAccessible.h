// What a screen reader learns of a soft button: a push button named by its caption, with its
// enabled state, and a press action that clicks it.
#pragma once

#include <QAccessibleWidget>

class SoftButton;

class SoftButtonAccessible : public QAccessibleWidget {
public:
    explicit SoftButtonAccessible(SoftButton* button);

    // Registers the interface with Qt's accessibility once per program.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    SoftButton* Button() const;
};
