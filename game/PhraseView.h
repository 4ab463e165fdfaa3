// The phrase board on screen: shows a PhraseBoard's cells in the font size it was laid out in.
// Drawing persists as on the rest of the window (each Draw paints over what the view holds, until
// Clear), but only what is in view is ever drawn, so a phrase of any length costs the same, and one
// that runs below the view scrolls. The view holds no picture of itself: it keeps the glyphs each
// Draw put in view, in a display list, and paints them again, in order, whenever it is painted.
// Antialiased edges of a glyph drawn twice darken as they would on a canvas, so the list keeps
// every Draw, not only the last.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRawFont>
#include <cstdint>
#include <vector>

class BoardFont;
class PhraseBoard;
class QPainter;

class PhraseView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // `measure` measures each size; `fonts` draw them, largest first. `measure` must outlive the
    // view.
    PhraseView(const BoardFont& measure, std::vector<QFont> fonts, QWidget* parent = nullptr);

    // Erases everything drawn and forgets the board.
    void Clear();
    // Paints the board's glyphs in view over what the view holds, and the rest as the view
    // scrolls there. `board` must stay valid until the next Clear or Draw.
    void Draw(const PhraseBoard& board);
    // Scrolls as little as needed to show the band between y = top and y = bottom of the board.
    void ShowBand(int top, int bottom);
    // Keeps `overlay` (a child of the viewport) at `at` in board pixels while the view scrolls.
    void PlaceOverlay(QWidget* overlay, QPoint at);

    // What the view shows, rendered afresh in the viewport's device pixels (premultiplied ARGB32,
    // at the view's device pixel ratio); a null image before the view has a size.
    QImage Image() const;
    // The board's y at the top of the view.
    int ScrollTop() const;
    // The bytes the display list holds now (its capacity included).
    std::size_t ListBytes() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // One glyph a Draw painted: where (board pixels: its left and its baseline), which character
    // in which font (an index into shapes_) and in which colour (an index into colours_, resolved
    // against the palette of that Draw).
    struct Glyph {
        double x;
        std::int32_t baseline;
        std::uint16_t shape;
        std::uint16_t colour;

        bool operator==(const Glyph&) const = default;
    };
    // One step from what the stroke before painted to what this one paints: take the next `count`
    // of the glyphs it painted, pass over them, or add glyphs_[begin, begin + count).
    struct Edit {
        enum Kind : std::uint8_t { Take, Pass, Add };
        Kind kind;
        std::uint32_t count;
        std::uint32_t begin;
    };
    // One Draw: edits_[begin, end) turn the glyphs the Draw before painted into its own.
    struct Stroke {
        std::uint32_t begin;
        std::uint32_t end;
    };
    // A character in one of fonts_, shaped once: the glyph that drawing its text paints, so that
    // painting it again needs no shaping.
    struct Shape {
        std::uint32_t font = 0;
        char16_t character = 0;
        int reach = 0;     // how far its ink may lie above or below its baseline
        int face = -1;     // index into faces_; -1 when its text shapes to more than one glyph
        quint32 index = 0; // of its glyph in that face
        QPointF offset;    // of its glyph from where its text is drawn
    };

    int ViewHeight() const;
    void EnsureList();
    void StartOver();
    void UpdateRange();
    void RecordInView();
    void Keep(const std::vector<Glyph>& drawn);
    std::uint16_t ColourIndex(const QColor& colour);
    std::uint16_t ShapeIndex(std::size_t font, char16_t character);
    void Replay(QPainter& painter, const QRect& area) const;
    void MoveOverlay();

    const BoardFont& measure_;
    std::vector<QFont> fonts_;
    const PhraseBoard* board_ = nullptr;
    // The device pixels and ratio the list was drawn for: the view starts over when they change,
    // as a canvas of the view's size would be made anew.
    QSize shownSize_;
    qreal shownRatio_ = 1.0;
    QColor ground_; // the palette's window colour when the view was last erased
    std::vector<Glyph> glyphs_;
    std::vector<Edit> edits_;
    std::vector<Stroke> strokes_;
    std::vector<std::uint32_t> lastDrawn_; // what the last stroke painted: indices into glyphs_
    std::vector<QColor> colours_;
    // Kept from round to round: a few dozen characters at one or two sizes, and never more than
    // the 256 characters a category file can hold at each size, so a 16-bit index holds them.
    std::vector<Shape> shapes_;
    std::vector<QRawFont> faces_;
    QPointer<QWidget> overlay_;
    QPoint overlayAt_;
};
