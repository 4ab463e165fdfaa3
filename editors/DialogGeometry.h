// The dialogs are laid out in twips, 15 to the pixel at 96 pixels per inch; Qt scales the whole
// window on high-density screens.
#pragma once

class QDialog;
class QLabel;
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

} // namespace DialogGeometry
