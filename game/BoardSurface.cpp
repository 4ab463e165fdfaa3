#include "BoardSurface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ColourContrast.h"
#include "OleColor.h"
#include "WindowMetrics.h"

BoardSurface::BoardSurface(const QFont& font, QWidget* parent) : QWidget(parent), font_(font) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::EnsureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    if (image_.size() == wanted && !image_.isNull()) {
        return;
    }
    QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(palette().color(QPalette::Window));
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_); // a resize keeps what was drawn
    }
    image_ = grown;
}

void BoardSurface::Clear() {
    EnsureImage();
    image_.fill(palette().color(QPalette::Window));
    update();
}

void BoardSurface::Draw(const std::vector<BoardGlyph>& glyphs) {
    EnsureImage();
    QPainter painter(&image_);
    painter.setFont(font_);
    const int ascent = QFontMetrics(font_).ascent();
    // The phrase's colours are fixed, the ground is the desktop's: a dark ground lightens them.
    const QColor ground = palette().color(QPalette::Window);
    for (const auto& glyph : glyphs) {
        painter.setPen(ColourContrast::Against(OleTranslateColor(glyph.colour, palette()), ground,
                                               ColourContrast::Text));
        painter.drawText(QPointF(glyph.x, glyph.y + ascent), WindowMetrics::FromAnsi(glyph.text));
    }
    update();
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    EnsureImage();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

void BoardSurface::resizeEvent(QResizeEvent*) {
    EnsureImage();
}
