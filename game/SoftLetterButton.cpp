#include "SoftLetterButton.h"

SoftLetterButton::SoftLetterButton(const QString& caption, QWidget* parent) : SoftButton(parent) {
    SetCaption(caption);
}

void SoftLetterButton::SetCaption(const QString& caption) {
    SoftButton::SetCaption(caption);
    // A screen reader says "Letter B" rather than a bare "B" among the other controls.
    setAccessibleName(tr("Letter %1").arg(caption));
}

void SoftLetterButton::OnClick(int index, std::function<void(int)> handler) {
    SetIndex(index);
    connect(this, &SoftButton::IndexClicked, this, [handler](int clicked) { handler(clicked); });
}
