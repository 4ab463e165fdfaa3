// The dialogs are laid out in twips, 15 to the pixel at 96 pixels per inch; Qt scales the whole
// window on high-density screens.
#pragma once

#include <initializer_list>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace DialogGeometry {

// Places `widget` at the given left, top, width and height in twips.
void Place(QWidget& widget, int left, int top, int width, int height);

// A fixed dialog border with a close box but no minimise or maximise box, with the given client
// size.
void MakeFixedDialog(QDialog& dialog, int width, int height);

// Makes a word-wrapped label tall enough for its whole text in the desktop's font, which may be
// wider than the one the layout was drawn for, and moves every other child of the dialog that
// lies below it down by as much, growing the fixed dialog with them.
void FitLabelHeight(QDialog& dialog, QLabel& label);

// The width `button` needs for its text between the style's frame and margins; unlike the size
// hint, without the least width a style gives any push button.
int WidthForText(const QPushButton& button);

// Widens a column of buttons on the dialog's right by as much as its widest text lacks, and the
// fixed dialog with it: a translation longer than the designed one shows whole, and a text that
// fits leaves the design as it is.
void FitButtonColumn(QDialog& dialog, std::initializer_list<QPushButton*> column);

// Widens a row of buttons, left to right, by as much as its widest text lacks, keeping its right
// end and the gaps between them.
void FitButtonRow(std::initializer_list<QPushButton*> row);

} // namespace DialogGeometry
