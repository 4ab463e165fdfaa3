// A letter button made of a standard push button. It never takes the keyboard focus, so Enter
// stays with the Solve button and typed letters reach the window's own key handling.
#pragma once

#include <QPushButton>

#include "LetterButton.h"

class PlainLetterButton : public QPushButton, public LetterButton {
    Q_OBJECT
public:
    explicit PlainLetterButton(const QString& caption, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    QString Caption() const override { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }
    QColor ForeColour() const override { return foreColour_; }
    void SetForeColour(const QColor& colour) override;
    void OnClick(int index, std::function<void(int)> handler) override;

private:
    QColor foreColour_;
};
