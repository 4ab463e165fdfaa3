/*
 * Exercises SoftButton by reading the image it draws for itself, pixel by pixel, rather than the
 * screen. The fixture puts one button in a shown host window with known background and shadow
 * colours. Tests drive hover, press, drag, double click and leave through QTest or hand-built
 * mouse events, then check the signals and which border is painted: none, raised or sunken. A
 * hover ends at a poll of the pointer position, which the tests await with signal spies, or at
 * once on a window-system Leave. Further tests cover picture placement and embossing, the
 * drop-down strip, which setters repaint at once, defaults, Save and Load through PropertyBag, and
 * accessibility.
 */
#include "PropertyBag.h"
#include "SoftButton.h"

#include <QAccessible>
#include <QCursor>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Face is the background as the tests read it back. FaceValue, below, is the ColourValue handed to
// SetBackgroundColour that the fixture expects to paint as Face.
constexpr QRgb Face = 0xFFC8D0D4;   // BackColor given as a direct colour
constexpr QRgb Shadow = 0xFF6A6A6A; // the palette's button shadow
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr ColourValue FaceValue = 0x00D4D0C8;

// A shown window holding one soft button at (10, 10), with known colours.
class SoftButtonTest : public testing::Test {
protected:
    // Dark is set for both the active and inactive groups, so the shadow reads as Shadow whether
    // or not the host has focus. The host is shown and exposed before any test runs, so mouse
    // moves and hover polling act on a real window.
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(160, 90);
        button = new SoftButton(host.get());
        QPalette palette = button->palette();
        palette.setColor(QPalette::Active, QPalette::Dark, QColor(Shadow));
        palette.setColor(QPalette::Inactive, QPalette::Dark, QColor(Shadow));
        button->setPalette(palette);
        button->SetBackgroundColour(FaceValue);
        Place(21, 25);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    // The pointer is parked far off so the next test's button does not start under it, already
    // hovered.
    void TearDown() override {
        host.reset();
        // Park the pointer where no test window will be.
        QCursor::setPos(QPoint(5000, 5000));
    }

    // Redraw follows each resize so Surface matches the new geometry before a test reads it.
    void Place(int width, int height) {
        button->setGeometry(10, 10, width, height);
        button->Redraw();
    }

    // Forcing the alpha byte to full lets pixels compare with the opaque constants whatever alpha
    // the surface holds.
    QRgb Pixel(int x, int y) const { return button->Surface().pixel(x, y) | 0xFF000000; }

    void Hover(QPoint at = QPoint(5, 5)) { QTest::mouseMove(button, at); }

    // Moves the pointer off the button without the button seeing a mouse move.
    void PointerAway() { QCursor::setPos(host->mapToGlobal(QPoint(150, 80))); }

    std::unique_ptr<QWidget> host;
    SoftButton* button = nullptr;
};

// One straight run of pixels expected in one colour. A row runs along x at y = at, a column runs
// along y at x = at, and both ends are inclusive.
struct Span {
    bool row; // a row at `at` from `from` to `to`, or a column
    int at, from, to;
    QRgb colour;
};

// EXPECT_EQ goes on past a mismatch, so one run reports every wrong pixel with its state and
// coordinates.
void ExpectSpans(const QImage& surface, const std::vector<Span>& spans, const char* state) {
    for (const Span& s : spans) {
        for (int i = s.from; i <= s.to; ++i) {
            const int x = s.row ? i : s.at;
            const int y = s.row ? s.at : i;
            EXPECT_EQ(surface.pixel(x, y) | 0xFF000000, s.colour)
                << state << " pixel (" << x << ", " << y << ")";
        }
    }
}

// A 21 × 25 button has a 19 × 23 face. At rest, with no hover or press, no border is drawn and
// every pixel is the background. ASSERT stops at the first wrong pixel rather than flooding the
// log.
TEST_F(SoftButtonTest, ALetterButtonAtRestShowsOnlyItsBackground) {
    EXPECT_EQ(button->Face(), QRect(0, 0, 19, 23));
    const QImage& surface = button->Surface();
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 21; ++x) {
            ASSERT_EQ(Pixel(x, y), Face) << x << ", " << y;
        }
    }
    EXPECT_EQ(surface.size(), QSize(21, 25));
}

// Raised means white on row 1 and column 1 and shadow on column 20 and row 24, with the corners
// (20, 1) and (1, 24) in shadow. Row 0 and column 0 are never touched, and sunken swaps white and
// shadow. The hover also starts the poll that later watches for the pointer leaving.
TEST_F(SoftButtonTest, ALetterButtonShowsRaisedOnHoverSunkenWhilePressedAndRaisedAfterTheClick) {
    QSignalSpy entered(button, &SoftButton::HoverStarted);
    QSignalSpy clicked(button, &SoftButton::Clicked);
    Hover();
    ASSERT_TRUE(button->Hovering());
    EXPECT_EQ(entered.count(), 1);
    EXPECT_TRUE(button->HoverPollRunning());
    const std::vector<Span> raised = {
        {true, 1, 1, 19, White},    {true, 1, 20, 20, Shadow}, // top, its right end under the right
        {false, 1, 2, 23, White},   {false, 1, 24, 24, Shadow}, // left, its foot under the bottom
        {false, 20, 1, 24, Shadow}, {true, 24, 1, 20, Shadow},  // right and bottom
        {true, 0, 0, 20, Face},     {false, 0, 0, 24, Face},    // row 0 and column 0 stay
    };
    ExpectSpans(button->Surface(), raised, "raised");

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(button->Pressed());
    const std::vector<Span> sunken = {
        {true, 1, 1, 19, Shadow},  {true, 1, 20, 20, White},  {false, 1, 2, 23, Shadow},
        {false, 1, 24, 24, White}, {false, 20, 1, 24, White}, {true, 24, 1, 20, White},
        {true, 0, 0, 20, Face},    {false, 0, 0, 24, Face},
    };
    ExpectSpans(button->Surface(), sunken, "sunken");

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(button->Pressed());
    ExpectSpans(button->Surface(), raised, "raised after the click");
}

// PointerAway sends no mouse event, so only the poll can notice; the wait allows it 2000 ms.
// Afterwards the poll has stopped and both border corners are background again.
TEST_F(SoftButtonTest, TheBorderGoesAtTheFirstPollAfterThePointerLeaves) {
    QSignalSpy left(button, &SoftButton::HoverEnded);
    Hover();
    ASSERT_TRUE(button->Hovering());
    PointerAway();
    ASSERT_TRUE(left.wait(2000));
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(button->Hovering());
    EXPECT_FALSE(button->HoverPollRunning());
    EXPECT_EQ(Pixel(1, 1), Face);
    EXPECT_EQ(Pixel(20, 24), Face);
}

// Disabling does not end the hover by itself. The raised border stays until the next poll, which
// emits HoverEnded, clears the border and stops polling.
TEST_F(SoftButtonTest, AButtonDisabledWhileHoveredKeepsItsBorderUntilTheNextPoll) {
    QSignalSpy left(button, &SoftButton::HoverEnded);
    Hover();
    button->SetEnabled(false);
    EXPECT_EQ(Pixel(1, 1), White);
    EXPECT_EQ(left.count(), 0);
    ASSERT_TRUE(left.wait(2000));
    EXPECT_EQ(Pixel(1, 1), Face);
    EXPECT_FALSE(button->HoverPollRunning());
}

// The moves are sent with the left button held, as in a drag, and the cursor moves with them so
// the poll sees the same position. The hover may already have ended or end at the next poll, hence
// the conditional wait; either way the border is gone while Pressed stays true.
TEST_F(SoftButtonTest, APressReleasedOutsideRaisesNoClickAndShowsSunkenAgainOnReturn) {
    QSignalSpy clicked(button, &SoftButton::Clicked);
    QSignalSpy left(button, &SoftButton::HoverEnded);
    Hover();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // Dragged off with the button held: the button keeps the mouse and sees the move.
    QMouseEvent drag(QEvent::MouseMove, QPointF(60, 40), button->mapToGlobal(QPointF(60, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCursor::setPos(button->mapToGlobal(QPoint(60, 40)));
    QApplication::sendEvent(button, &drag);
    if (button->Hovering()) {
        ASSERT_TRUE(left.wait(2000));
    }
    EXPECT_EQ(Pixel(1, 1), Face);
    EXPECT_TRUE(button->Pressed());

    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    QMouseEvent back(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &back);
    // Returning over the button while it is still held restores the hover and shows the button
    // sunken, not raised. Releasing outside, at (60, 40), then clears Pressed without a Clicked.
    EXPECT_TRUE(button->Hovering());
    EXPECT_EQ(Pixel(1, 1), Shadow); // sunken again

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(button->Pressed());
}

// IndexClicked carries the index given to SetIndex as its first argument. Once the button is
// disabled, neither a mouse click nor a call to Click emits it.
TEST_F(SoftButtonTest, ClickReportsTheIndexAndADisabledButtonTakesNoClick) {
    button->SetIndex(1);
    QSignalSpy indexed(button, &SoftButton::IndexClicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(indexed.count(), 1);
    EXPECT_EQ(indexed.at(0).at(0).toInt(), 1);
    button->SetEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    button->Click();
    EXPECT_EQ(indexed.count(), 1);
}

// Of the two press-release pairs only the first yields Clicked. The second press comes with the
// double-click event and yields DoubleClicked alone, and the button ends unpressed and, still
// hovered, raised.
TEST_F(SoftButtonTest, ADoubleClickIsOneClickThenOneDblClick) {
    QSignalSpy clicked(button, &SoftButton::Clicked);
    QSignalSpy doubled(button, &SoftButton::DoubleClicked);
    Hover();
    // What the window system delivers for a double click: press, release, press, double click,
    // release.
    const QPointF at(5, 5);
    const QPointF global = button->mapToGlobal(at);
    const std::pair<QEvent::Type, Qt::MouseButtons> sequence[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton},
        {QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonDblClick, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton},
    };
    // Qt::LeftButton is the button that changed, and held is the set still down after the event.
    for (const auto& [type, held] : sequence) {
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(Pixel(1, 1), White) << "raised again after the double click";

    // The next single click is a click again.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 2);
}

// Where the pointer's screen position cannot be read (Wayland), the poll would see the pointer
// over the button for ever; the window system's leave ends the hover.
TEST_F(SoftButtonTest, TheWindowSystemsLeaveEndsTheHoverAtOnce) {
    QSignalSpy left(button, &SoftButton::HoverEnded);
    Hover();
    ASSERT_TRUE(button->Hovering());
    // A bare Leave, as the window system sends, ends the hover, stops the poll and clears the
    // border without waiting for a poll.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(button->Hovering());
    EXPECT_FALSE(button->HoverPollRunning());
    EXPECT_EQ(Pixel(1, 1), Face);
}

// System colours follow the palette of the moment, without a setter being called.
TEST_F(SoftButtonTest, APaletteChangeShowsAtOnce) {
    // Colours::ButtonFace is looked up in the palette's Button colour when drawing. After
    // setPalette no Redraw is called, yet the new colour shows.
    button->SetBackgroundColour(Colours::ButtonFace);
    button->Redraw();
    EXPECT_EQ(Pixel(0, 0), button->palette().color(QPalette::Active, QPalette::Button).rgb());
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::Button, QColor(0xFF203040));
    button->setPalette(palette);
    EXPECT_EQ(Pixel(0, 0), 0xFF203040);
}

TEST_F(SoftButtonTest, TheDropDownStripHasItsOwnBorderArrowAndEvent) {
    Place(40, 20);
    button->SetDropDownVisible(true);
    // With the strip shown, a 40 × 20 button still reports a 38 × 18 face. The arrow is three
    // black rows, each one pixel narrower at both ends, with the row below it and the ends of its
    // top row left as background.
    EXPECT_EQ(button->Face(), QRect(0, 0, 38, 18));
    // The arrow, whether hovered or not; its last line has coinciding ends and paints nothing.
    ExpectSpans(button->Surface(),
                {{true, 9, 31, 36, Black},
                 {true, 10, 32, 35, Black},
                 {true, 11, 33, 34, Black},
                 {true, 12, 30, 38, Face},
                 {true, 9, 30, 30, Face},
                 {true, 9, 37, 37, Face}},
                "arrow");

    QSignalSpy dropped(button, &SoftButton::DropDownClicked);
    QSignalSpy downs(button, &SoftButton::MousePressed);
    QSignalSpy clicked(button, &SoftButton::Clicked);
    // Hovered over the face, the face border ends with a shadow column at x = 28. The strip, from
    // x = 29 to 38, gets its own raised border.
    Hover(QPoint(10, 5));
    ExpectSpans(button->Surface(),
                {{true, 1, 1, 27, White},
                 {false, 28, 1, 19, Shadow},
                 {true, 1, 29, 37, White},
                 {false, 29, 2, 18, White},
                 {false, 38, 1, 19, Shadow},
                 {true, 19, 30, 38, Shadow}},
                "raised strip");

    // A press in the strip emits DropDownClicked and MousePressed on the press itself and leaves
    // Pressed false. The strip shows sunken while the face stays raised, and the later release
    // gives no Clicked.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(34, 5));
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_EQ(downs.count(), 1);
    EXPECT_TRUE(button->DropDownPressed());
    EXPECT_FALSE(button->Pressed());
    ExpectSpans(button->Surface(),
                {{true, 1, 1, 27, White},
                 {true, 1, 29, 37, Shadow},
                 {false, 38, 2, 19, White},
                 {true, 19, 30, 38, White}},
                "sunken strip, raised face");

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(34, 5));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(button->DropDownPressed());
    EXPECT_EQ(Pixel(29, 1), White);

    // Left of the strip is the face.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(29, 5));
    // The click at x = 29 counts as the face: Clicked rises and DropDownClicked stays at one.
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
}

QImage Solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST_F(SoftButtonTest, APictureWithoutCaptionIsCentredInTheFaceRoundingHalvesToEven) {
    constexpr QRgb Green = 0xFF008000;
    Place(19, 25); // face 17 × 23: left round(8.5 − 4) = 4, top round(11.5 − 3) = 8
    button->SetImage(Picture::FromBitmap(Solid(8, 6, Green)));
    // The 8 × 6 picture must cover exactly columns 4 to 11 and rows 8 to 13. Its top and bottom
    // rows are green, and the pixels just outside on each side are background.
    ExpectSpans(button->Surface(),
                {{true, 8, 4, 11, Green},
                 {true, 13, 4, 11, Green},
                 {true, 8, 3, 3, Face},
                 {true, 8, 12, 12, Face},
                 {true, 7, 4, 11, Face},
                 {true, 14, 4, 11, Face}},
                "picture");

    // Disabled: embossed in the button's own shadow colour; a solid block is all ink, so its
    // shadow covers its highlight, and the highlight's overhang falls outside the picture.
    button->SetEnabled(false);
    EXPECT_EQ(Pixel(4, 8), Shadow);
    EXPECT_EQ(Pixel(11, 13), Shadow);
    EXPECT_EQ(Pixel(12, 14), Face);
    EXPECT_EQ(Pixel(12, 9), Face);
}

TEST_F(SoftButtonTest, ADisabledPictureShowsItsHighlightBesideItsInk) {
    QImage dot(3, 3, QImage::Format_RGB32);
    dot.fill(0xFFFF00FF);
    dot.setPixel(0, 0, Black);
    // The dot is magenta except for a black corner pixel. With the mask colour set to the same
    // magenta, only the black pixel is drawn, at (8, 10). Disabled, that ink becomes shadow and
    // its highlight one pixel right and down, at (9, 11), becomes white, with (10, 12) left as
    // background.
    Place(21, 25); // face 19 × 23: picture at round(9.5 − 1.5) = 8, round(11.5 − 1.5) = 10
    button->SetMaskColour(0x00FF00FF);
    button->SetImage(Picture::FromBitmap(dot));
    EXPECT_EQ(Pixel(8, 10), Black);
    EXPECT_EQ(Pixel(9, 11), Face);
    button->SetEnabled(false);
    EXPECT_EQ(Pixel(8, 10), Shadow);
    EXPECT_EQ(Pixel(9, 11), White);
    EXPECT_EQ(Pixel(10, 12), Face);
}

TEST_F(SoftButtonTest, InsideADisabledWindowAButtonKeepsItsOwnEnabledAndItsPlainPicture) {
    QImage dot(3, 3, QImage::Format_RGB32);
    dot.fill(0xFFFF00FF);
    dot.setPixel(0, 0, Black);
    button->SetMaskColour(0x00FF00FF);
    button->SetImage(Picture::FromBitmap(dot));
    QSignalSpy clicked(button, &SoftButton::Clicked);

    // Disabling the host stops the button taking input, yet its own Enabled stays true and is
    // saved as true. Its picture is also drawn plain, without embossing.
    host->setEnabled(false);
    button->Redraw();

    EXPECT_TRUE(button->Enabled());
    EXPECT_EQ(Pixel(8, 10), Black) << "not embossed";
    EXPECT_EQ(Pixel(9, 11), Face);
    PropertyBag bag;
    button->Save(bag);
    EXPECT_TRUE(bag.Read("Enabled", false).toBool());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    button->Click();
    EXPECT_EQ(clicked.count(), 0) << "but it takes no input";
}

TEST_F(SoftButtonTest, PictureAndCaptionTogetherShapeTheFace) {
    button->SetCaption("Go");
    button->SetImage(Picture::FromBitmap(Solid(8, 6, 0xFF008000)));
    Place(43, 30);
    // Face round(8 + 2) × round(6 + 3), centred: round(21.5 − 5) = 16.
    EXPECT_EQ(button->Face(), QRect(16, 0, 10, 9));
    button->SetCaptionPlacement(SoftButton::CaptionPlace::Beside);
    button->SetDropDownVisible(true);
    // Beside the caption with the strip: round(8 + 12) × 9, top round(15 − 4.5) = 10.
    EXPECT_EQ(button->Face(), QRect(0, 10, 20, 9));
    EXPECT_EQ(Pixel(2, 13), 0xFF008000); // the picture at (2, FaceTop + 3)
}

TEST_F(SoftButtonTest, OnlySomeSettersRedrawAtOnce) {
    struct Case {
        const char* name;
        std::function<void(SoftButton&)> set;
        bool redraws;
    };
    // Each case starts from a fresh hovered button with a caption and a picture and copies its
    // surface. It then applies one setter and checks whether the surface changed before any
    // Redraw. The setters marked true repaint at once and the rest only at the next Redraw, which
    // must still change the drawing.
    const std::vector<Case> cases = {
        {"BackgroundColour", [](SoftButton& b) { b.SetBackgroundColour(0x00102030); }, false},
        {"CaptionPlacement",
         [](SoftButton& b) { b.SetCaptionPlacement(SoftButton::CaptionPlace::Beside); }, false},
        {"HoverBorder", [](SoftButton& b) { b.SetHoverBorder(false); }, false},
        {"Font", [](SoftButton& b) { b.SetFont(QFont("Liberation Serif", 6)); }, false},
        {"TextColour", [](SoftButton& b) { b.SetTextColour(0x0000FF00); }, true},
        {"Caption", [](SoftButton& b) { b.SetCaption("W"); }, true},
        {"DropDownVisible", [](SoftButton& b) { b.SetDropDownVisible(true); }, true},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++step;
        // The unique_ptr deletes each pass's button, which also removes it from host, so no
        // earlier button is left beside the next.
        auto fresh = std::make_unique<SoftButton>(host.get());
        fresh->setGeometry(40, 10, 40, 40);
        fresh->show();
        fresh->SetBackgroundColour(FaceValue);
        fresh->SetCaption("M");
        fresh->SetImage(Picture::FromBitmap(Solid(8, 6, 0xFF008000)));
        // Hovered, so a BorderStyle change shows; each step moves, or no move would be seen.
        QTest::mouseMove(fresh.get(), QPoint(5 + step, 5));
        ASSERT_TRUE(fresh->Hovering());
        fresh->Redraw();
        const QImage before = fresh->Surface().copy();
        c.set(*fresh);
        EXPECT_EQ(fresh->Surface() != before, c.redraws);
        fresh->Redraw();
        EXPECT_NE(fresh->Surface(), before) << "the change never shows";
    }
}

TEST_F(SoftButtonTest, ALetterButtonCentresItsCaptionOnTheWholeControl) {
    button->SetTextColour(0x000000C0);
    QFont font("Times New Roman");
    font.setPointSizeF(15.75);
    font.setItalic(true);
    button->SetFont(font);
    button->SetCaption("M");
    // Finds the leftmost and rightmost pixels that differ from the background; right starts at −1
    // so an empty scan is caught. The midpoint must lie within 1.5 pixels of column 10: for
    // example, ink from 6 to 15 sums to 21, one off 20, and passes.
    int left = 21, right = -1;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 21; ++x) {
            if (Pixel(x, y) != Face) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, 0) << "no caption drawn";
    EXPECT_LE(std::abs((left + right) - 20), 3) << left << ".." << right;
}

TEST(SoftButtonProperties, ANewButtonHasTheDefaults) {
    QWidget host;
    host.setFont(QFont("Liberation Serif", 13));
    SoftButton button(&host);
    EXPECT_EQ(button.BackgroundColour(), 0x8000000Fu);
    EXPECT_EQ(button.TextColour(), 0x80000012u);
    EXPECT_TRUE(button.Enabled());
    // A new button takes its Font from its parent. Its Pointer is unset, its picture empty, and no
    // property counts as changed.
    EXPECT_EQ(button.Font(), host.font());
    EXPECT_EQ(button.Caption(), "");
    EXPECT_TRUE(button.Image().IsEmpty());
    EXPECT_FALSE(button.DropDownVisible());
    EXPECT_EQ(button.MaskColour(), 0u);
    EXPECT_TRUE(button.UseMask());
    EXPECT_TRUE(button.HoverBorder());
    EXPECT_EQ(button.Pointer(), std::nullopt);
    EXPECT_EQ(button.CaptionPlacement(), SoftButton::CaptionPlace::Below);
    EXPECT_FALSE(button.Hovering());
    EXPECT_FALSE(button.Pressed());
    EXPECT_FALSE(button.DropDownPressed());
    EXPECT_TRUE(button.ChangedProperties().isEmpty());
}

TEST(SoftButtonProperties, SaveAndLoadKeepEveryPropertyInOrder) {
    SoftButton source;
    source.SetBackgroundColour(0x00112233);
    source.SetTextColour(0x000000C0);
    source.SetEnabled(false);
    source.SetFont(QFont("Liberation Serif", 9));
    source.SetCaption("Q");
    source.SetImage(Picture::FromBitmap(Solid(3, 2, 0xFF008000)));
    source.SetDropDownVisible(true);
    source.SetMaskColour(0x00FF00FF);
    source.SetUseMask(false);
    source.SetHoverBorder(false);
    source.SetPointer(Qt::CrossCursor);
    source.SetCaptionPlacement(SoftButton::CaptionPlace::Beside);
    // Twelve setters mark twelve properties changed, yet Save writes thirteen names in the fixed
    // order checked here. Each value is stored with its default, as DefaultOf shows for ForeColor,
    // and loading into a fresh button restores every value with nothing marked changed.
    EXPECT_EQ(source.ChangedProperties().size(), 12);

    PropertyBag bag;
    source.Save(bag);
    EXPECT_EQ(bag.Names(),
              QStringList({"BackColor", "ForeColor", "Enabled", "Font", "Caption", "Picture",
                           "DropDownVisible", "MaskColor", "UseMask", "BorderStyle", "MouseIcon",
                           "MousePointer", "AlignCaption"}));
    EXPECT_EQ(bag.DefaultOf("ForeColor").value<ColourValue>(), 0x80000012u);

    SoftButton loaded;
    loaded.Load(bag);
    EXPECT_EQ(loaded.BackgroundColour(), 0x00112233u);
    EXPECT_EQ(loaded.TextColour(), 0x000000C0u);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.Font(), QFont("Liberation Serif", 9));
    EXPECT_EQ(loaded.Caption(), "Q");
    EXPECT_EQ(loaded.Image().Width(), 3);
    EXPECT_TRUE(loaded.DropDownVisible());
    EXPECT_EQ(loaded.MaskColour(), 0x00FF00FFu);
    EXPECT_FALSE(loaded.UseMask());
    EXPECT_FALSE(loaded.HoverBorder());
    EXPECT_EQ(loaded.Pointer(), Qt::CrossCursor);
    EXPECT_EQ(loaded.CaptionPlacement(), SoftButton::CaptionPlace::Beside);
    EXPECT_TRUE(loaded.ChangedProperties().isEmpty());

    // Missing names take the defaults.
    PropertyBag partial;
    // Write takes a name, a value and a default. Loading a bag that holds only Caption resets
    // every other property to its default, and the font falls back to the widget's own font().
    partial.Write("Caption", QString("Z"), QString());
    loaded.Load(partial);
    EXPECT_EQ(loaded.Caption(), "Z");
    EXPECT_EQ(loaded.BackgroundColour(), 0x8000000Fu);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_TRUE(loaded.Image().IsEmpty());
    EXPECT_TRUE(loaded.HoverBorder());
    EXPECT_EQ(loaded.Font(), loaded.font());
}

TEST(SoftButtonAccessibility, ReadsAsAPushButtonNamedByItsCaptionThatCanBePressed) {
    QWidget host;
    SoftButton button(&host);
    button.SetCaption("B");
    QSignalSpy clicked(&button, &SoftButton::Clicked);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), "B");
    EXPECT_FALSE(face->state().disabled);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);

    // The same interface pointer, not queried again, reads the new caption and the disabled state.
    // A press through it emits Clicked only while the button is enabled.
    button.SetCaption("C");
    EXPECT_EQ(face->text(QAccessible::Name), "C");
    button.SetEnabled(false);
    EXPECT_TRUE(face->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

// Pictures of a letter button in its states, enlarged, for a person to look at:
// <build>/test-tmp/softbutton/*.png.
TEST_F(SoftButtonTest, LetterButtonStatesAsPictures) {
    // The system button face and a default palette make the saved pictures look as they do in use.
    // Each image is enlarged eight times for viewing and is checked only for differing from the
    // others.
    button->SetBackgroundColour(Colours::ButtonFace);
    button->setPalette(QPalette());
    button->SetTextColour(0x000000C0);
    QFont font("Times New Roman");
    font.setPointSizeF(15.75);
    font.setItalic(true);
    button->SetFont(font);
    button->SetCaption("G");
    const QString folder = QStringLiteral(GALLOWBY_TEST_TMP "/softbutton");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto save = [&](const char* name) {
        const QImage image = button->Surface().copy();
        EXPECT_TRUE(image.scaled(image.size() * 8).save(folder + "/" + name + ".png"));
        return image;
    };
    const QImage normal = save("normal");
    Hover();
    const QImage hover = save("hover");
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    const QImage pressed = save("pressed");
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    PointerAway();
    QSignalSpy left(button, &SoftButton::HoverEnded);
    // The hover is left to end at the poll before disabling, so the disabled picture has no
    // border.
    ASSERT_TRUE(left.wait(2000));
    button->SetEnabled(false);
    button->SetTextColour(0x00808080); // how the main window greys a used letter
    const QImage disabled = save("disabled");
    EXPECT_NE(normal, hover);
    EXPECT_NE(hover, pressed);
    EXPECT_NE(normal, disabled);
}

} // namespace
