/*
 * Draws the movie's current frame at its logical size by giving it the frame scale as its
 * device-pixel ratio; with no movie or no frame yet, the label paints itself as usual.
 */
#include "ClipWindow.h"

#include <QMovie>
#include <QPainter>
#include <QStyle>

void ClipWindow::SetFrameScale(int scale) {
    frameScale_ = scale;
    update();
}

void ClipWindow::paintEvent(QPaintEvent* event) {
    QMovie* clip = movie();
    if (clip == nullptr || clip->currentPixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPixmap frame = clip->currentPixmap();
    // With a ratio of 2, a frame 80 device pixels wide takes 40 logical pixels when drawItemPixmap
    // places it in the contents.
    frame.setDevicePixelRatio(frameScale_);
    QPainter painter(this);
    // Between two scales (1.5) the finer frame is drawn smoothly scaled down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawItemPixmap(&painter, contentsRect(), alignment(), frame);
}
