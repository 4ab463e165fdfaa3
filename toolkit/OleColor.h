// Colour values as the toolkit stores them: a direct colour 0x00BBGGRR, or a reference 0x800000nn
// to system colour number nn, which takes its colour from a Qt palette at the moment it is used.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

using OLE_COLOR = std::uint32_t;

namespace SystemColor {
constexpr OLE_COLOR ButtonFace = 0x8000000F;
constexpr OLE_COLOR ButtonShadow = 0x80000010;
constexpr OLE_COLOR ButtonText = 0x80000012;
constexpr OLE_COLOR Highlight3D = 0x80000014;
} // namespace SystemColor

constexpr OLE_COLOR OleWhite = 0x00FFFFFF;
constexpr OLE_COLOR OleBlack = 0x00000000;

// The concrete colour of a colour value. A system colour number that names no colour gives black,
// so that drawing still goes on.
QColor OleTranslateColor(OLE_COLOR colour, const QPalette& palette);

// The direct colour value (0x00BBGGRR) of a concrete colour.
OLE_COLOR OleColorOf(const QColor& colour);
