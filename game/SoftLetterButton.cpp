#include "SoftLetterButton.h"

#include "OleColor.h"

SoftLetterButton::SoftLetterButton(const QString& caption, QWidget* parent)
    : VBUSoftButton(parent) {
    SetCaption(caption);
}

void SoftLetterButton::SetCaption(const QString& caption) {
    VBUSoftButton::SetCaption(caption);
    // A screen reader says "Letter B" rather than a bare "B" among the other controls.
    setAccessibleName(QStringLiteral("Letter %1").arg(caption));
}

QColor SoftLetterButton::ForeColour() const {
    return OleTranslateColor(ForeColor(), palette());
}

void SoftLetterButton::SetForeColour(const QColor& colour) {
    SetForeColor(OleColorOf(colour));
}

void SoftLetterButton::OnClick(int index, std::function<void(int)> handler) {
    SetIndex(index);
    connect(this, &VBUSoftButton::IndexClick, this, [handler](int clicked) { handler(clicked); });
}
