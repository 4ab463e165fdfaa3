// A colour as the rules, the windows and the toolkit's widgets pass it around: a colour of its own,
// 0x00BBGGRR, or a reference 0x800000nn to the desktop's colour number nn, which takes its colour
// from the palette of the moment where it is drawn (TranslateColour in the toolkit). Plain C++, so
// that the rules, which never see a window, choose colours in the same terms as the windows.
#pragma once

#include <cstdint>

using ColourValue = std::uint32_t;

namespace Colours {

constexpr ColourValue SystemFlag = 0x80000000;

constexpr bool IsSystem(ColourValue colour) {
    return (colour & 0xFF000000u) == SystemFlag;
}

// The desktop's colour number of a reference.
constexpr unsigned SystemNumber(ColourValue colour) {
    return colour & 0x00FFFFFFu;
}

constexpr ColourValue Black = 0x00000000;
constexpr ColourValue White = 0x00FFFFFF;
constexpr ColourValue Red = 0x000000C0; // red 192, green 0, blue 0: open letters, unfound letters

// References to the desktop's colours.
constexpr ColourValue ButtonFace = SystemFlag | 15;
constexpr ColourValue ButtonShadow = SystemFlag | 16;
constexpr ColourValue GreyText = SystemFlag | 17;
constexpr ColourValue ButtonText = SystemFlag | 18;
constexpr ColourValue ButtonHighlight = SystemFlag | 20;

} // namespace Colours
