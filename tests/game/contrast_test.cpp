// Every window under a light, a dark and a high-contrast desktop palette: at known points of each
// element the ink must stand out from its ground by the WCAG least ratio (text 4.5:1, lines and
// shapes 3:1; 7:1 for everything on the gallows picture), and under the light palette the colours
// the design fixes are drawn exactly.
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPalette>
#include <map>

#include "AboutDialog.h"
#include "BoardFontSizes.h"
#include "BoardMeasurer.h"
#include "BoardSurface.h"
#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "ColourContrast.h"
#include "GallowsPicture.h"
#include "LetterButton.h"
#include "PhraseView.h"
#include "PuzzleEditor.h"
#include "QtPrompter.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

struct PaletteCase {
    const char* name;
    QPalette (*make)();
};

// The desktop's light default, as the platform gives it.
QPalette Light() {
    return QPalette(QColor(0xEF, 0xEF, 0xEF));
}

QPalette WithRoles(const std::map<QPalette::ColorRole, QColor>& active,
                   const std::map<QPalette::ColorRole, QColor>& disabled) {
    QPalette p;
    for (const auto& [role, colour] : active) {
        p.setColor(QPalette::Active, role, colour);
        p.setColor(QPalette::Inactive, role, colour);
        p.setColor(QPalette::Disabled, role, colour);
    }
    for (const auto& [role, colour] : disabled) {
        p.setColor(QPalette::Disabled, role, colour);
    }
    return p;
}

// Adwaita dark's colours as the GTK platform theme hands them to Qt.
QPalette AdwaitaDark() {
    using P = QPalette;
    return WithRoles({{P::Window, QColor(0x35, 0x35, 0x35)},
                      {P::WindowText, QColor(0xEE, 0xEE, 0xEC)},
                      {P::Base, QColor(0x2D, 0x2D, 0x2D)},
                      {P::AlternateBase, QColor(0x35, 0x35, 0x35)},
                      {P::Text, QColor(0xFF, 0xFF, 0xFF)},
                      {P::Button, QColor(0x35, 0x35, 0x35)},
                      {P::ButtonText, QColor(0xEE, 0xEE, 0xEC)},
                      {P::Light, QColor(0x45, 0x45, 0x45)},
                      {P::Midlight, QColor(0x3D, 0x3D, 0x3D)},
                      {P::Mid, QColor(0x2A, 0x2A, 0x2A)},
                      {P::Dark, QColor(0x1E, 0x1E, 0x1E)},
                      {P::Shadow, QColor(0x10, 0x10, 0x10)},
                      {P::Highlight, QColor(0x15, 0x53, 0x9E)},
                      {P::HighlightedText, QColor(0xFF, 0xFF, 0xFF)}},
                     {{P::WindowText, QColor(0x91, 0x91, 0x90)},
                      {P::Text, QColor(0x91, 0x91, 0x90)},
                      {P::ButtonText, QColor(0x91, 0x91, 0x90)}});
}

// A high-contrast desktop: white on black, yellow selection.
QPalette HighContrast() {
    using P = QPalette;
    return WithRoles({{P::Window, Qt::black},
                      {P::WindowText, Qt::white},
                      {P::Base, Qt::black},
                      {P::AlternateBase, Qt::black},
                      {P::Text, Qt::white},
                      {P::Button, Qt::black},
                      {P::ButtonText, Qt::white},
                      {P::Light, Qt::white},
                      {P::Midlight, Qt::white},
                      {P::Mid, QColor(0x80, 0x80, 0x80)},
                      {P::Dark, Qt::white},
                      {P::Shadow, Qt::white},
                      {P::Highlight, QColor(0xFF, 0xFF, 0x00)},
                      {P::HighlightedText, Qt::black}},
                     {{P::WindowText, QColor(0x3F, 0xF2, 0x3F)},
                      {P::Text, QColor(0x3F, 0xF2, 0x3F)},
                      {P::ButtonText, QColor(0x3F, 0xF2, 0x3F)}});
}

void PrintTo(const PaletteCase& c, std::ostream* out) {
    *out << c.name;
}

const PaletteCase kPalettes[] = {
    {"Light", Light}, {"AdwaitaDark", AdwaitaDark}, {"HighContrast", HighContrast}};

// The most frequent colour in `area`: the ground an element's ink stands on.
QColor GroundIn(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y) | 0xFF000000u];
        }
    }
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->second > best->second) {
            best = it;
        }
    }
    return QColor::fromRgb(best->first);
}

// The best contrast any pixel of `area` makes with `ground`: the element's own ink, since
// anti-aliased edges only fall short of it.
double InkRatio(const QImage& shot, const QRect& area, const QColor& ground) {
    double best = 1.0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            best = std::max(best, ColourContrast::Ratio(QColor::fromRgb(shot.pixel(x, y)), ground));
        }
    }
    return best;
}

double InkRatio(const QImage& shot, const QRect& area) {
    return InkRatio(shot, area, GroundIn(shot, area.intersected(shot.rect())));
}

QImage Shot(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where `widget` lies in `window`'s grab.
QRect In(const QWidget* window, const QWidget* widget) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The labels and buttons of a dialog, each a text on its own ground.
void ExpectReadableTexts(QWidget& dialog, const char* palette) {
    const QImage shot = Shot(dialog);
    int measured = 0;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        const bool text = (qobject_cast<QLabel*>(child) != nullptr &&
                           !static_cast<QLabel*>(child)->text().isEmpty()) ||
                          qobject_cast<QAbstractButton*>(child) != nullptr;
        if (!text || !child->isVisible()) {
            continue;
        }
        EXPECT_GE(InkRatio(shot, In(&dialog, child)), ColourContrast::Text)
            << dialog.metaObject()->className() << " " << child->objectName().toStdString() << " "
            << child->metaObject()->className() << " under " << palette;
        ++measured;
    }
    EXPECT_GT(measured, 1) << dialog.metaObject()->className();
}

// The first row of a list: its text on the list's ground.
void ExpectReadableFirstRow(QWidget& dialog, QAbstractItemView& list, const char* palette) {
    const int rows = list.model()->rowCount();
    ASSERT_GT(rows, 0);
    const QRect row = list.visualRect(list.model()->index(rows - 1, 0));
    const QImage shot = Shot(dialog);
    const QRect at(list.viewport()->mapTo(&dialog, row.topLeft()), row.size());
    EXPECT_GE(InkRatio(shot, at), ColourContrast::Text)
        << dialog.metaObject()->className() << " list row under " << palette;
}

class ContrastTest : public ::testing::TestWithParam<PaletteCase> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(GetParam().make());
    }
    void TearDown() override { QApplication::setPalette(saved_); }

    const char* Name() const { return GetParam().name; }

private:
    QPalette saved_;
};

TEST_P(ContrastTest, MainWindowMidRoundKeepsEveryElementReadable) {
    auto game = OnePuzzle(std::string("contrast-main-") + Name(), "Chicken Noodle Soup");
    game->ShowActive();
    game->Type("cnxyz"); // three misses: head, torso, left arm
    MainWindow& w = *game->window;
    const QImage shot = Shot(w);

    // The phrase: found letters and blanks, fixed black on the desktop's window colour.
    const QRect phrase(In(&w, Named<BoardSurface>(w, "PhraseBoard")).topLeft() + QPoint(0, 30),
                       QSize(330, 90));
    EXPECT_GE(InkRatio(shot, phrase), ColourContrast::Text) << "phrase under " << Name();
    // A blank alone: the underscore of the still hidden "h" (the second cell of the first line).
    const QColor boardGround =
        Named<BoardSurface>(w, "PhraseBoard")->palette().color(QPalette::Window);
    const QImage board = Named<PhraseView>(w, "Phrase")->Image();
    double blank = 1.0;
    for (int y = 0; y < board.height() / 2; ++y) {
        for (int x = 0; x < 60; ++x) {
            blank = std::max(blank, ColourContrast::Ratio(board.pixelColor(x, y), boardGround));
        }
    }
    EXPECT_GE(blank, ColourContrast::Text) << "blanks under " << Name();

    // The figure on the picture, against the picture's own ground at each part.
    const QWidget* client = Named<GallowsPicture>(w, "Picture1")->ClientArea();
    const QPoint origin = In(&w, client).topLeft();
    EXPECT_GE(InkRatio(shot, QRect(origin + QPoint(104, 30), QSize(9, 30))),
              ColourContrast::Enhanced)
        << "rope under " << Name();
    EXPECT_GE(InkRatio(shot, QRect(origin + QPoint(95, 70), QSize(6, 20))),
              ColourContrast::Enhanced)
        << "head under " << Name();
    EXPECT_GE(InkRatio(shot, QRect(origin + QPoint(90, 102), QSize(14, 14))),
              ColourContrast::Enhanced)
        << "left arm under " << Name();

    for (QLabel* label :
         {Named<QLabel>(w, "lblCash"), Named<QLabel>(w, "lblThisRound"),
          Named<QLabel>(w, "lblStatus"), Named<QLabel>(w, "lblCategory"),
          Named<QLabel>(w, "Label1"), Named<QLabel>(w, "Label2"), Named<QLabel>(w, "Label3")}) {
        EXPECT_GE(InkRatio(shot, In(&w, label)), ColourContrast::Text)
            << label->objectName().toStdString() << " under " << Name();
    }
    // An open letter, red on the button face.
    EXPECT_GE(InkRatio(shot, In(&w, LetterAt(w, 0)->Widget())), ColourContrast::Text)
        << "letter A under " << Name();
    EXPECT_GE(InkRatio(shot, In(&w, Named<QPushButton>(w, "cmdSolve"))), ColourContrast::Text);
}

// Everything drawn on the gallows picture keeps the enhanced ratio against what it is drawn on:
// the whole figure and both round-end notices, measured on the picture as it is painted.
TEST_P(ContrastTest, LostRoundFigureAndNoticesStandOutFromThePicture) {
    auto game = OnePuzzle(std::string("contrast-lost-") + Name(), "Abc");
    game->ShowActive();
    game->Type("defghi");
    GallowsPicture& picture = *Named<GallowsPicture>(*game->window, "Picture1");
    ASSERT_TRUE(picture.NewGameLabel()->isVisible());
    ASSERT_TRUE(picture.GameOverLabel()->isVisible());
    const QImage shot = Shot(picture);
    const QPoint client = picture.ClientArea()->pos();
    const auto at = [&](const QWidget* label) {
        return QRect(label->mapTo(&picture, QPoint(0, 0)) - client, label->size());
    };
    struct Element {
        const char* name;
        QRect area; // in the picture's client area
    };
    const Element elements[] = {
        {"\"Press F2 for a new game\"", at(picture.NewGameLabel())},
        {"\"Game Over\"", at(picture.GameOverLabel())},
        {"rope", QRect(104, 30, 9, 30)},
        {"head", QRect(95, 70, 6, 20)},
        {"torso", QRect(104, 95, 9, 30)},
        {"left arm", QRect(90, 102, 14, 14)},
        {"right arm", QRect(114, 102, 14, 14)},
        {"left leg", QRect(90, 150, 14, 26)},
        {"right leg", QRect(112, 150, 14, 26)},
    };
    for (const Element& element : elements) {
        EXPECT_GE(InkRatio(shot, element.area.translated(client)), ColourContrast::Enhanced)
            << element.name << " under " << Name();
    }
}

TEST_P(ContrastTest, SolveDialogKeepsThePhraseTheInstructionAndTheArrowReadable) {
    auto game = OnePuzzle(std::string("contrast-solve-") + Name(), "Abc Def");
    game->ShowActive();
    game->Type("b");
    SolveDialog dialog(game->round().Board(), game->window->BoardFonts(), game->window.get());
    dialog.show();
    const QImage shot = Shot(dialog);
    const QRect board = In(&dialog, Named<PhraseView>(dialog, "GuessBoard"));
    EXPECT_GE(InkRatio(shot, QRect(board.topLeft() + QPoint(0, 30), QSize(200, 60))),
              ColourContrast::Text)
        << "phrase under " << Name();
    EXPECT_GE(InkRatio(shot, In(&dialog, Named<QLabel>(dialog, "imgArrow"))), ColourContrast::Shape)
        << "arrow under " << Name();
    ExpectReadableTexts(dialog, Name());
}

TEST_P(ContrastTest, AboutBoxTextsAreReadable) {
    AboutDialog about;
    about.show();
    ExpectReadableTexts(about, Name());
}

TEST_P(ContrastTest, LibraryDialogsAreReadable) {
    const std::string folder = FreshFolder(std::string("contrast-library-") + Name());
    WriteCategory(folder, "Animals.pz", {"Aardvark", "Badger"});
    WriteCategory(folder, "Cities.pz", {"Lisbon"}, false);
    CategoryLibrary categories(folder);
    categories.Add("Animals.pz", "Animals");
    categories.Add("Cities.pz", "Cities");
    QtPrompter prompter;
    std::string selected = "Animals";

    CategoryEditor editor(categories, prompter);
    editor.show();
    ExpectReadableTexts(editor, Name());
    ExpectReadableFirstRow(editor, *Named<QListWidget>(editor, "lstCategories"), Name());

    PuzzleEditor puzzles(categories, selected, prompter);
    puzzles.show();
    ExpectReadableTexts(puzzles, Name());
    ExpectReadableFirstRow(puzzles, *Named<QListView>(puzzles, "lstPhrases"), Name());

    CategoryOptionsDialog options(categories, prompter);
    options.show();
    ExpectReadableTexts(options, Name());
    ExpectReadableFirstRow(options, *Named<QListWidget>(options, "lstCategories"), Name());
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::ValuesIn(kPalettes),
                         [](const auto& info) { return std::string(info.param.name); });

// The phrase's letters and blanks take the desktop's own text colour where it stands out from the
// ground further than the design's black, lightened as far as the least ratio needs, would; else
// that black (lightened only where the ground needs it).
TEST(PhraseInkTest, TakesThePaletteTextWhereThatStandsOutFurther) {
    struct Case {
        const char* name;
        QColor window;
        QColor text;
        bool paletteText; // whether the phrase is drawn in `text`
    };
    const Case cases[] = {
        {"Adwaita dark", QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC), true},
        {"high contrast", Qt::black, Qt::white, true},
        // Grey text on a dark ground reaches only 3.3:1: the lightened black reaches 4.5:1.
        {"dark with dim text", QColor(0x32, 0x32, 0x32), QColor(0x80, 0x80, 0x80), false},
        {"light with grey text", QColor(0xEF, 0xEF, 0xEF), QColor(0x55, 0x55, 0x55), false},
    };
    const QPalette saved = QApplication::palette();
    for (const Case& c : cases) {
        QPalette palette(c.window);
        palette.setColor(QPalette::WindowText, c.text);
        QApplication::setPalette(palette);
        auto game = OnePuzzle(std::string("phrase-ink-") + c.name, "Chicken Noodle Soup");
        game->ShowActive();
        game->Type("cn");
        // The ink is the pixel that stands out most: the core of a found letter.
        const QImage board = Named<PhraseView>(*game->window, "Phrase")->Image();
        const QColor ground =
            Named<PhraseView>(*game->window, "Phrase")->palette().color(QPalette::Window);
        QColor ink = ground;
        for (int y = 0; y < board.height(); ++y) {
            for (int x = 0; x < board.width(); ++x) {
                const QColor pixel = board.pixelColor(x, y);
                if (ColourContrast::Ratio(pixel, ground) > ColourContrast::Ratio(ink, ground)) {
                    ink = pixel;
                }
            }
        }
        EXPECT_GE(ColourContrast::Ratio(ink, ground), ColourContrast::Text) << c.name;
        if (c.paletteText) {
            EXPECT_EQ(ink.rgb(), c.text.rgb()) << c.name;
        } else {
            EXPECT_NE(ink.rgb(), c.text.rgb()) << c.name;
            EXPECT_GT(ColourContrast::Ratio(ink, ground), ColourContrast::Ratio(c.text, ground))
                << c.name;
        }
    }
    QApplication::setPalette(saved);
}

// Under the light palette the fixed colours are the designed ones, pixel for pixel.
TEST(LightPaletteTest, FixedColoursAreDrawnAsDesigned) {
    auto game = OnePuzzle("contrast-light-exact", "Abc");
    game->ShowActive();
    game->Type("x");
    MainWindow& w = *game->window;
    EXPECT_EQ(Named<GallowsPicture>(w, "Picture1")->FigureInk(), QColor(Qt::black));
    EXPECT_EQ(
        Named<GallowsPicture>(w, "Picture1")->NewGameLabel()->palette().color(QPalette::WindowText),
        QColor(Qt::black));
    // Anti-aliasing leaves no pixel of the thin blanks wholly black, but their core is near it.
    const QImage board = Named<PhraseView>(w, "Phrase")->Image();
    int darkest = 255;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 330; ++x) {
            const QRgb pixel = board.pixel(x, y);
            EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "the blanks are drawn in black on grey, nothing else";
            darkest = std::min(darkest, qRed(pixel));
            if (HasFailure()) {
                return;
            }
        }
    }
    EXPECT_LT(darkest, 40) << "the blanks are drawn in black";
    const QImage letter = Shot(*LetterAt(w, 0)->Widget());
    bool designedRed = false;
    for (int y = 0; y < letter.height(); ++y) {
        for (int x = 0; x < letter.width(); ++x) {
            designedRed = designedRed || letter.pixel(x, y) == qRgb(192, 0, 0);
        }
    }
    EXPECT_TRUE(designedRed) << "an open letter is drawn in red 192";
}

} // namespace
