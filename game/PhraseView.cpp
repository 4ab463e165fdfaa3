#include "PhraseView.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "BoardFont.h"
#include "ColourContrast.h"
#include "ColourTranslation.h"
#include "PhraseBoard.h"
#include "WindowMetrics.h"

namespace {
constexpr int kBottomMargin = 8; // below the last line when the board scrolls
}

PhraseView::PhraseView(const BoardFont& measure, std::vector<QFont> fonts, QWidget* parent)
    : QAbstractScrollArea(parent), measure_(measure), fonts_(std::move(fonts)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

// The viewport's height, known from the view's own size even before the view is first shown (only
// a vertical scroll bar ever appears, which takes width, not height).
int PhraseView::ViewHeight() const {
    return maximumViewportSize().height();
}

int PhraseView::ScrollTop() const {
    return verticalScrollBar()->value();
}

void PhraseView::EnsureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = viewport()->size() * ratio;
    if (image_.size() == wanted && !image_.isNull()) {
        return;
    }
    image_ = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    image_.fill(palette().color(QPalette::Window));
    PaintInView();
}

void PhraseView::Clear() {
    board_ = nullptr;
    UpdateRange();
    EnsureImage();
    image_.fill(palette().color(QPalette::Window));
    viewport()->update();
}

void PhraseView::Draw(const PhraseBoard& board) {
    board_ = &board;
    UpdateRange();
    EnsureImage();
    PaintInView();
    viewport()->update();
}

void PhraseView::UpdateRange() {
    int height = 0;
    if (board_ != nullptr && board_->PhraseLength() > 0) {
        const double cell = measure_.AtSize(board_->FontSize()).TextHeight("X");
        height = board_->Top(board_->PhraseLength()) + static_cast<int>(cell) + kBottomMargin;
    }
    QScrollBar* bar = verticalScrollBar();
    const int viewHeight = ViewHeight();
    bar->setRange(0, std::max(0, height - viewHeight));
    bar->setPageStep(viewHeight);
    bar->setSingleStep(std::max(1, viewHeight / 8));
}

void PhraseView::PaintInView() {
    if (board_ == nullptr || image_.isNull()) {
        return;
    }
    const int size = board_->FontSize();
    const TextMeasurer& measurer = measure_.AtSize(size);
    const QFont& font = fonts_.at(static_cast<std::size_t>(std::min<int>(size, fonts_.size() - 1)));
    const int top = ScrollTop();
    const int bottom = top + ViewHeight();
    // Cells whose glyphs reach into the view: from a cell's height above its top.
    const int first =
        board_->FirstPositionFrom(top - static_cast<int>(measurer.TextHeight("X")) - 4);
    const int last = board_->FirstPositionFrom(bottom + 1) - 1;
    if (first > last) {
        return;
    }
    QPainter painter(&image_);
    painter.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    // The phrase's colours are fixed, the ground is the desktop's: a dark ground lightens them.
    // The black of the letters and blanks gives way to the desktop's own text colour where that
    // stands out more; the red of a lost round's reveal stays a red, as it tells those letters
    // apart.
    const QColor ground = palette().color(QPalette::Window);
    const QColor paletteText = palette().color(QPalette::WindowText);
    for (const BoardGlyph& glyph : board_->DrawPhrase(measurer, first, last)) {
        const QColor design = TranslateColour(glyph.colour, palette());
        painter.setPen(
            glyph.colour == Colours::Black
                ? ColourContrast::TextAgainst(design, ground, paletteText, ColourContrast::Text)
                : ColourContrast::Against(design, ground, ColourContrast::Text));
        painter.drawText(QPointF(glyph.x, glyph.y - top + ascent),
                         WindowMetrics::FromAnsi(glyph.text));
    }
}

void PhraseView::ShowBand(int top, int bottom) {
    QScrollBar* bar = verticalScrollBar();
    const int viewHeight = ViewHeight();
    if (top < bar->value()) {
        bar->setValue(top);
    } else if (bottom > bar->value() + viewHeight) {
        bar->setValue(std::min(top, bottom - viewHeight));
    }
}

void PhraseView::PlaceOverlay(QWidget* overlay, QPoint at) {
    overlay_ = overlay;
    overlayAt_ = at;
    MoveOverlay();
}

void PhraseView::MoveOverlay() {
    if (overlay_ != nullptr) {
        overlay_->move(overlayAt_.x(), overlayAt_.y() - ScrollTop());
    }
}

void PhraseView::scrollContentsBy(int, int) {
    // The view shows another part of the board: it is painted afresh.
    if (!image_.isNull()) {
        image_.fill(palette().color(QPalette::Window));
    }
    PaintInView();
    MoveOverlay();
    viewport()->update();
}

void PhraseView::paintEvent(QPaintEvent* event) {
    EnsureImage();
    QPainter painter(viewport());
    const qreal ratio = image_.devicePixelRatio();
    painter.drawImage(
        event->rect(), image_,
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}

void PhraseView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRange();
    image_ = QImage();
    EnsureImage();
    MoveOverlay();
}
