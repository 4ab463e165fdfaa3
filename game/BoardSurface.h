// The main window's client area: the ground, in the desktop's window colour, under the controls
// and under the phrase board (PhraseView), which draws the phrase itself.
#pragma once

#include <QWidget>

class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);
};
