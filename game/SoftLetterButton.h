// A letter button made of the program's own flat soft button: the raised border on hover, the
// sunken one while pressed. Like the soft button itself it never takes the keyboard focus, so
// Enter stays with the Solve button and typed letters reach the window's own key handling.
#pragma once

#include "LetterButton.h"
#include "SoftButton.h"

class SoftLetterButton : public SoftButton, public LetterButton {
    Q_OBJECT
public:
    explicit SoftLetterButton(const QString& caption, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    QString Caption() const override { return SoftButton::Caption(); }
    void SetCaption(const QString& caption) override;
    bool Enabled() const override { return SoftButton::Enabled(); }
    void SetEnabled(bool enabled) override { SoftButton::SetEnabled(enabled); }
    ColourValue ForeColour() const override { return TextColour(); }
    void SetForeColour(ColourValue colour) override { SetTextColour(colour); }
    void OnClick(int index, std::function<void(int)> handler) override;
};
