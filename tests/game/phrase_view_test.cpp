// The phrase view shows what a canvas of its own size would hold: each Draw painted over the ones
// before (an antialiased edge drawn twice comes out darker), in the colours of the palette at that
// Draw, until a Clear, a scroll or a resize starts it over. Each sequence is checked pixel for
// pixel against such a canvas, painted here, and against what the view paints on screen.
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <string>

#include "BoardFontSizes.h"
#include "ColourContrast.h"
#include "ColourTranslation.h"
#include "WindowMetrics.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

QPalette DarkPalette() {
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
    return palette;
}

// The canvas the view used to keep: the ground filled in once, each Draw's glyphs painted over it
// in the pens of that Draw's palette.
class Canvas {
public:
    Canvas(const PhraseView& view, const BoardFont& measure, std::vector<QFont> fonts)
        : view_(view), measure_(measure), fonts_(std::move(fonts)) {
        const qreal ratio = view.devicePixelRatioF();
        image_ = QImage(view.viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
        Erase();
    }

    void Erase() { image_.fill(view_.palette().color(QPalette::Window)); }

    // The whole board, which fits in the view.
    void Draw(const PhraseBoard& board) {
        const QFont& font = fonts_.at(static_cast<std::size_t>(board.FontSize()));
        const QPalette palette = view_.palette();
        const QColor ground = palette.color(QPalette::Window);
        QPainter painter(&image_);
        painter.setFont(font);
        const int ascent = QFontMetrics(font).ascent();
        for (const BoardGlyph& glyph : board.DrawPhrase(measure_.AtSize(board.FontSize()))) {
            const QColor design = TranslateColour(glyph.colour, palette);
            painter.setPen(glyph.colour == Colours::Black
                               ? ColourContrast::TextAgainst(design, ground,
                                                             palette.color(QPalette::WindowText),
                                                             ColourContrast::Text)
                               : ColourContrast::Against(design, ground, ColourContrast::Text));
            painter.drawText(QPointF(glyph.x, glyph.y + ascent),
                             QString::fromStdString(glyph.text));
        }
    }

    const QImage& Image() const { return image_; }

private:
    const PhraseView& view_;
    const BoardFont& measure_;
    std::vector<QFont> fonts_;
    QImage image_;
};

QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class PhraseViewTest : public ::testing::Test {
protected:
    // A view of the main window's board, shown, with `phrase` laid out for it.
    void Show(const std::string& phrase) {
        const BoardArea area = MainWindow::PhraseArea();
        board.LayoutPhrase(phrase, fonts, area);
        view = std::make_unique<PhraseView>(fonts, fonts.Fonts());
        view->resize(area.right + WindowMetrics::kCellGap, area.bottom + WindowMetrics::kCellGap);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // What the view paints on screen.
    QImage OnScreen() const { return Comparable(view->viewport()->grab().toImage()); }

    const BoardFontSizes fonts;
    PhraseBoard board;
    std::unique_ptr<PhraseView> view;
};

// Steps: D draws the board, C clears, P switches the view to a dark palette, R shows the hidden
// letters in red as a lost round does, r turns the first shown letter red, another lower-case
// letter is picked on the board.
struct Sequence {
    const char* name;
    const char* steps;
};

TEST_F(PhraseViewTest, ShowsWhatACanvasPaintedDrawAfterDrawWouldHold) {
    const Sequence sequences[] = {
        {"one Draw", "D"},
        {"the same board drawn twice", "DD"},
        {"a miss drawn four times", "DzDzDzD"},
        {"letters found between Draws", "DcDnD"},
        {"a lost round's letters turned red", "DcDRD"},
        {"one found letter turned red", "DcDrD"},
        {"the palette switched between Draws", "DPD"},
        {"a Clear between Draws", "DDCD"},
        {"a Clear last", "DDC"},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        Show("Chicken Noodle Soup");
        Canvas canvas(*view, fonts, fonts.Fonts());
        for (const char* step = sequence.steps; *step != '\0'; ++step) {
            switch (*step) {
            case 'D':
                view->Draw(board);
                canvas.Draw(board);
                break;
            case 'C':
                view->Clear();
                canvas.Erase();
                break;
            case 'P':
                view->setPalette(DarkPalette());
                break;
            case 'R':
                board.RevealMissedInRed(1);
                break;
            case 'r':
                for (int i = 1; i <= board.PhraseLength(); ++i) {
                    if (!board.Shown(i).empty()) {
                        board.SetRed(i, true);
                        break;
                    }
                }
                break;
            default:
                board.RevealLetter(std::string(1, *step));
            }
        }
        const QImage shown = view->Image();
        EXPECT_EQ(shown.size(), canvas.Image().size());
        EXPECT_EQ(shown.devicePixelRatio(), canvas.Image().devicePixelRatio());
        EXPECT_TRUE(Comparable(shown) == Comparable(canvas.Image()));
        EXPECT_TRUE(OnScreen() == Comparable(canvas.Image())) << "what the view paints";
    }
}

TEST_F(PhraseViewTest, ASecondDrawOfTheSameBoardDarkensTheGlyphsEdges) {
    Show("Chicken Noodle Soup");
    view->Draw(board);
    const QImage once = Comparable(view->Image());
    view->Draw(board);
    EXPECT_FALSE(Comparable(view->Image()) == once);
    EXPECT_FALSE(OnScreen() == once);
}

// The view drawn once at the top of a board that scrolls, as a new view shows it.
TEST_F(PhraseViewTest, AScrollOrAResizeStartsOverWithTheBoardDrawnOnce) {
    struct Change {
        const char* name;
        std::function<void(PhraseView&)> apply;
    };
    const Change changes[] = {
        {"scrolled to the end and back",
         [](PhraseView& v) {
             v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum());
             v.verticalScrollBar()->setValue(0);
         }},
        {"resized and back",
         [](PhraseView& v) {
             const QSize size = v.size();
             v.resize(size + QSize(0, 40));
             v.resize(size);
         }},
    };
    std::string phrase;
    while (phrase.size() < 3000) {
        phrase += "Jack and Jill went up the hill ";
    }
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Show(phrase);
        view->Draw(board);
        ASSERT_GT(view->verticalScrollBar()->maximum(), 0);
        // The scroll bar that comes with the board takes the viewport's width (once the view
        // hears of the range): shown at that width, the view holds the board drawn once.
        QCoreApplication::processEvents();
        ASSERT_TRUE(view->verticalScrollBar()->isVisible());
        view->viewport()->repaint();
        const QImage once = Comparable(view->Image());
        ASSERT_EQ(once.size(), view->viewport()->size() * view->devicePixelRatioF());
        view->Draw(board);
        view->Draw(board);
        change.apply(*view);
        EXPECT_TRUE(Comparable(view->Image()) == once);
        EXPECT_TRUE(OnScreen() == once) << "what the view paints";
    }
}

// Run with two screens of different densities (tests/game/two_screens.json): the view moved from
// one to the other shows the board at the new density, as a canvas made anew for it would.
TEST_F(PhraseViewTest, MovedToAScreenOfAnotherDensityShowsTheBoardAtThatDensity) {
    Show("Chicken Noodle Soup");
    QScreen* other = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() != view->devicePixelRatioF()) {
            other = screen;
        }
    }
    if (other == nullptr) {
        GTEST_SKIP() << "one density only: this runs with two_screens.json";
    }
    view->Draw(board);
    view->Draw(board);
    view->windowHandle()->setScreen(other);
    view->move(other->geometry().topLeft() + QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->Image().devicePixelRatio() == other->devicePixelRatio(); }));
    Canvas canvas(*view, fonts, fonts.Fonts());
    canvas.Draw(board);
    EXPECT_EQ(canvas.Image().devicePixelRatio(), other->devicePixelRatio());
    EXPECT_TRUE(Comparable(view->Image()) == Comparable(canvas.Image()));
    EXPECT_TRUE(OnScreen() == Comparable(canvas.Image())) << "what the view paints";
}

} // namespace
