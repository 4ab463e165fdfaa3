// What the round needs of a letter button: a caption, an enabled state, a fore colour and a click
// that reports the button's index. Any widget that offers these can stand in the row.
#pragma once

#include <QString>
#include <functional>

#include "ColourValue.h"

class QWidget;

class LetterButton {
public:
    virtual ~LetterButton() = default;

    virtual QWidget* Widget() = 0;
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The colour value as set: a direct colour, or a system colour reference that the button
    // translates through its palette whenever it paints.
    virtual ColourValue ForeColour() const = 0;
    virtual void SetForeColour(ColourValue colour) = 0;
    // `handler` is called with the button's index on every click of the enabled button.
    virtual void OnClick(int index, std::function<void(int)> handler) = 0;
};
