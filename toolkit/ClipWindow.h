// The window of an animation clip: a label that plays a movie whose frames may be drawn at 2x or
// 3x for a high-density screen. A plain label would show such a frame at twice its size (or scale
// it down to the label and lose the detail); this one draws it at its 1x size, pixel for pixel.
#pragma once

#include <QLabel>

class ClipWindow : public QLabel {
public:
    explicit ClipWindow(QWidget* parent = nullptr) : QLabel(parent) {}

    // Device pixels per logical pixel of the movie's frames: 1, 2 or 3.
    int FrameScale() const { return frameScale_; }
    void SetFrameScale(int scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int frameScale_ = 1;
};
