// Colour values as the rules hand them to the windows: a direct colour 0x00BBGGRR, or a system
// colour reference 0x800000nn (nn = the system colour number) that the window translates into its
// palette.
#pragma once

#include <cstdint>

using ColourValue = std::uint32_t;

namespace Colours {
constexpr ColourValue Black = 0x00000000;
constexpr ColourValue Red = 192; // red 192, green 0, blue 0: open letters, unfound letters
constexpr ColourValue SystemColourFlag = 0x80000000;
constexpr ColourValue GreyText = SystemColourFlag | 17; // the system's grey-text colour
} // namespace Colours
