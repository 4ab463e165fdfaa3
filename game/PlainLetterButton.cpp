/*
 * Sets up the push-button letter: it never takes focus, is named "Letter" plus its caption for
 * accessibility, and reports its index on each click.
 */
#include "PlainLetterButton.h"

PlainLetterButton::PlainLetterButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Letter %1").arg(caption));
}

void PlainLetterButton::SetForeColour(const QColor& colour) {
    foreColour_ = colour;
    QPalette p = palette();
    // All three groups, so an inactive or disabled button shows the colour too.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::ButtonText, colour);
    }
    setPalette(p);
}

void PlainLetterButton::OnClick(int index, std::function<void(int)> handler) {
    connect(this, &QPushButton::clicked, this, [index, handler] { handler(index); });
}
