#include "PhraseView.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <limits>

#include "BoardFont.h"
#include "ColourContrast.h"
#include "ColourTranslation.h"
#include "PhraseBoard.h"
#include "WindowMetrics.h"

namespace {
constexpr int kBottomMargin = 8; // below the last line when the board scrolls
} // namespace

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

// A view of another size or on a screen of another density shows the board as drawn once, afresh:
// what was drawn before was drawn for the other one.
void PhraseView::EnsureList() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = viewport()->size() * ratio;
    if (shownSize_ == wanted && !shownSize_.isEmpty()) {
        return;
    }
    shownSize_ = wanted;
    shownRatio_ = ratio;
    StartOver();
    RecordInView();
}

void PhraseView::StartOver() {
    ground_ = palette().color(QPalette::Window);
    glyphs_.clear();
    edits_.clear();
    strokes_.clear();
    lastDrawn_.clear();
    colours_.clear();
    // A round's list is a few kilobytes: what a long phrase grew to goes with it.
    if (glyphs_.capacity() > 4096) {
        glyphs_.shrink_to_fit();
        lastDrawn_.shrink_to_fit();
    }
}

void PhraseView::Clear() {
    board_ = nullptr;
    UpdateRange();
    EnsureList();
    StartOver();
    viewport()->update();
}

void PhraseView::Draw(const PhraseBoard& board) {
    board_ = &board;
    UpdateRange();
    EnsureList();
    RecordInView();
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

std::uint16_t PhraseView::ColourIndex(const QColor& colour) {
    // Two or three colours a Draw; a new one only when the palette changed in between.
    const auto known = std::find(colours_.rbegin(), colours_.rend(), colour);
    if (known != colours_.rend()) {
        return static_cast<std::uint16_t>(colours_.rend() - known - 1);
    }
    if (colours_.size() > std::numeric_limits<std::uint16_t>::max()) {
        return static_cast<std::uint16_t>(colours_.size() - 1); // beyond any palette switching
    }
    colours_.push_back(colour);
    return static_cast<std::uint16_t>(colours_.size() - 1);
}

void PhraseView::RecordInView() {
    if (board_ == nullptr || shownSize_.isEmpty()) {
        return;
    }
    const int size = board_->FontSize();
    const TextMeasurer& measurer = measure_.AtSize(size);
    const std::size_t fontIndex = std::min<std::size_t>(size, fonts_.size() - 1);
    const int top = ScrollTop();
    const int bottom = top + ViewHeight();
    // Cells whose glyphs reach into the view: from a cell's height above its top.
    const int first =
        board_->FirstPositionFrom(top - static_cast<int>(measurer.TextHeight("X")) - 4);
    const int last = board_->FirstPositionFrom(bottom + 1) - 1;
    if (first > last) {
        return;
    }
    const int ascent = QFontMetrics(fonts_.at(fontIndex)).ascent();
    // The phrase's colours are fixed, the ground is the desktop's: a dark ground lightens them.
    // The black of the letters and blanks gives way to the desktop's own text colour where that
    // stands out more; the red of a lost round's reveal stays a red, as it tells those letters
    // apart. Each is settled now, with the palette of this Draw, as a canvas would keep it.
    const QColor ground = palette().color(QPalette::Window);
    const QColor paletteText = palette().color(QPalette::WindowText);
    std::vector<Glyph> drawn;
    for (const BoardGlyph& glyph : board_->DrawPhrase(measurer, first, last)) {
        const QColor design = TranslateColour(glyph.colour, palette());
        const QColor pen =
            glyph.colour == Colours::Black
                ? ColourContrast::TextAgainst(design, ground, paletteText, ColourContrast::Text)
                : ColourContrast::Against(design, ground, ColourContrast::Text);
        // A board glyph is one cell's character: one UTF-16 unit, as every character a category
        // file holds is.
        const QString text = QString::fromStdString(glyph.text);
        const char16_t character = text.isEmpty() ? u' ' : text.at(0).unicode();
        drawn.push_back({glyph.x, static_cast<std::int32_t>(glyph.y) + ascent,
                         ShapeIndex(fontIndex, character), ColourIndex(pen)});
    }
    Keep(drawn);
}

// Each Draw paints every glyph in view, and between two Draws only a few change: a found letter
// comes in before its blank, a lost round adds red letters, an answer in the solve dialog one
// letter. A stroke is therefore kept as the edits that turn the glyphs of the stroke before it
// into its own, and only glyphs that are new or changed are added to the records.
void PhraseView::Keep(const std::vector<Glyph>& drawn) {
    const auto begin = static_cast<std::uint32_t>(edits_.size());
    // One glyph more taken, passed over or added (glyphs_[added]), joined to the edit before it
    // where that goes on with it.
    const auto edit = [&](Edit::Kind kind, std::uint32_t added) {
        if (edits_.size() > begin && edits_.back().kind == kind &&
            (kind != Edit::Add || edits_.back().begin + edits_.back().count == added)) {
            ++edits_.back().count;
        } else {
            edits_.push_back({kind, 1, added});
        }
    };
    std::vector<std::uint32_t> painted;
    painted.reserve(drawn.size());
    std::size_t next = 0; // in lastDrawn_
    for (const Glyph& glyph : drawn) {
        if (next + 1 < lastDrawn_.size() && !(glyphs_[lastDrawn_[next]] == glyph) &&
            glyphs_[lastDrawn_[next + 1]] == glyph) {
            edit(Edit::Pass, 0); // the glyph painted before this one changed or went
            ++next;
        }
        if (next < lastDrawn_.size() && glyphs_[lastDrawn_[next]] == glyph) {
            edit(Edit::Take, 0);
            painted.push_back(lastDrawn_[next++]);
        } else {
            glyphs_.push_back(glyph);
            painted.push_back(static_cast<std::uint32_t>(glyphs_.size() - 1));
            edit(Edit::Add, painted.back());
        }
    }
    strokes_.push_back({begin, static_cast<std::uint32_t>(edits_.size())});
    lastDrawn_ = std::move(painted);
}

std::uint16_t PhraseView::ShapeIndex(std::size_t font, char16_t character) {
    for (std::size_t i = shapes_.size(); i-- > 0;) {
        if (shapes_[i].font == font && shapes_[i].character == character) {
            return static_cast<std::uint16_t>(i);
        }
    }
    Shape shape;
    shape.font = static_cast<std::uint32_t>(font);
    shape.character = character;
    const QFont& drawing = fonts_.at(font);
    // Generous bounds of the ink about the baseline (an accent may rise above the ascent): a
    // glyph beyond them leaves a painted area as it is.
    shape.reach = QFontMetrics(drawing).height() + 2;
    // The glyph drawText would paint, from the same shaping.
    QTextLayout layout(QString(QChar(character)), drawing);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() == 1 && runs.front().glyphIndexes().size() == 1) {
        const QRawFont face = runs.front().rawFont();
        const auto known = std::find(faces_.begin(), faces_.end(), face);
        shape.face = static_cast<int>(known - faces_.begin());
        if (known == faces_.end()) {
            faces_.push_back(face);
        }
        shape.index = runs.front().glyphIndexes().front();
        shape.offset = runs.front().positions().front() - QPointF(0, line.y() + line.ascent());
    }
    shapes_.push_back(shape);
    return static_cast<std::uint16_t>(shapes_.size() - 1);
}

void PhraseView::Replay(QPainter& painter, const QRect& area) const {
    const int top = ScrollTop();
    // Glyphs in a row that share a colour and a face go to the painter at once, in their order.
    QList<quint32> indexes;
    QList<QPointF> positions;
    int face = -1;
    const auto flush = [&] {
        if (indexes.isEmpty()) {
            return;
        }
        QGlyphRun run;
        run.setRawFont(faces_[static_cast<std::size_t>(face)]);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(), run);
        indexes.clear();
        positions.clear();
    };
    std::uint16_t colour = std::numeric_limits<std::uint16_t>::max();
    const auto paint = [&](const Glyph& glyph) {
        const Shape& shape = shapes_[glyph.shape];
        const int baseline = glyph.baseline - top;
        if (baseline + shape.reach < area.top() || baseline - shape.reach > area.bottom()) {
            return;
        }
        if (glyph.colour != colour) {
            flush();
            colour = glyph.colour;
            painter.setPen(colours_[colour]);
        }
        if (shape.face < 0) {
            flush();
            painter.setFont(fonts_[shape.font]);
            painter.drawText(QPointF(glyph.x, baseline), QString(QChar(shape.character)));
            return;
        }
        if (shape.face != face) {
            flush();
            face = shape.face;
        }
        indexes.push_back(shape.index);
        positions.push_back(QPointF(glyph.x, baseline) + shape.offset);
    };
    // What each stroke paints, rebuilt from what the one before painted.
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> painted;
    for (const Stroke& stroke : strokes_) {
        painted.clear();
        std::size_t next = 0; // in `before`
        for (auto e = stroke.begin; e < stroke.end; ++e) {
            const Edit& edit = edits_[e];
            if (edit.kind == Edit::Take) {
                painted.insert(painted.end(), before.begin() + next,
                               before.begin() + next + edit.count);
            } else if (edit.kind == Edit::Add) {
                for (auto i = edit.begin; i < edit.begin + edit.count; ++i) {
                    painted.push_back(i);
                }
            }
            if (edit.kind != Edit::Add) {
                next += edit.count;
            }
        }
        for (const std::uint32_t i : painted) {
            paint(glyphs_[i]);
        }
        std::swap(before, painted);
    }
    flush();
}

QImage PhraseView::Image() const {
    if (shownSize_.isEmpty()) {
        return QImage();
    }
    QImage image(shownSize_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(shownRatio_);
    image.fill(ground_);
    QPainter painter(&image);
    Replay(painter, image.rect()); // device pixels: at least the logical size
    return image;
}

std::size_t PhraseView::ListBytes() const {
    return glyphs_.capacity() * sizeof(Glyph) + edits_.capacity() * sizeof(Edit) +
           strokes_.capacity() * sizeof(Stroke) + lastDrawn_.capacity() * sizeof(std::uint32_t) +
           colours_.capacity() * sizeof(QColor) + shapes_.capacity() * sizeof(Shape);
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
    // The view shows another part of the board: it is drawn afresh.
    if (!shownSize_.isEmpty()) {
        StartOver();
    }
    RecordInView();
    MoveOverlay();
    viewport()->update();
}

void PhraseView::paintEvent(QPaintEvent* event) {
    EnsureList();
    QPainter painter(viewport());
    painter.fillRect(event->rect(), ground_);
    Replay(painter, event->rect());
}

void PhraseView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRange();
    shownSize_ = QSize();
    EnsureList();
    MoveOverlay();
}
