// The phrase board on screen: shows a PhraseBoard's cells in the font size it was laid out in.
// Drawing persists as on the rest of the window (each Draw paints over what the view holds, until
// Clear), but only what is in view is ever painted: the view keeps an image of its own size, so a
// phrase of any length costs the same memory, and one that runs below the view scrolls.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <vector>

class BoardFont;
class PhraseBoard;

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

    // What the view shows, in the viewport's pixels.
    const QImage& Image() const { return image_; }
    // The board's y at the top of the view.
    int ScrollTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int ViewHeight() const;
    void EnsureImage();
    void UpdateRange();
    void PaintInView();
    void MoveOverlay();

    const BoardFont& measure_;
    std::vector<QFont> fonts_;
    const PhraseBoard* board_ = nullptr;
    QImage image_;
    QPointer<QWidget> overlay_;
    QPoint overlayAt_;
};
