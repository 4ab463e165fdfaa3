/*
 * Fills its background with the palette's window colour.
 */
#include "BoardSurface.h"

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}
