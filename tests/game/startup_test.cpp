// What the main window makes of its program folder at startup.
#include <QLabel>
#include <QTextLayout>
#include <utility>

#include "CategoryFolder.h"
#include "CategoryStartup.h"
#include "LetterButton.h"
#include "ScopedEnv.h"
#include "library_support.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

std::vector<std::string> Names(const CCategories& categories) {
    std::vector<std::string> names;
    for (const auto& category : categories) {
        names.push_back(category->CategoryName());
    }
    return names;
}

TEST(StartupTest, AddsOneCategoryPerFileNamedWithoutItsExtension) {
    const std::string folder = FreshFolder("two-files");
    WriteCategory(folder, "Sports.pz", {"Golf"});
    WriteCategory(folder, "Cities.pz", {"Paris"});
    WriteCategory(folder, "notes.txt", {"Not a category"});
    WriteCategory(folder, ".pz", {"No name"});
    Game game(folder);
    EXPECT_EQ(Names(game.categories), (std::vector<std::string>{"Cities", "Sports"}));
    EXPECT_EQ(game.Status(), "");
}

TEST(StartupTest, TwoFilesDifferingOnlyInCaseGiveOneCategoryAndStayUntouched) {
    const std::string folder = FreshFolder("case-twins");
    WriteCategory(folder, "Movies.pz", {"Jaws"});
    WriteCategory(folder, "movies.pz", {"Alien"}, false);
    const std::string upper = ReadFile(folder + "/Movies.pz");
    const std::string lower = ReadFile(folder + "/movies.pz");

    Game game(folder);

    EXPECT_EQ(Names(game.categories), (std::vector<std::string>{"Movies"}));
    EXPECT_EQ(game.window->lblCategory->text(), "Movies");
    EXPECT_EQ(ReadFile(folder + "/Movies.pz"), upper);
    EXPECT_EQ(ReadFile(folder + "/movies.pz"), lower);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST(StartupTest, AMissingOrEmptyFolderOpensTheWindowAndSaysWhatIsMissing) {
    struct Case {
        const char* name;
        bool create;
        const char* says;
    };
    for (const Case& c :
         {Case{"empty-folder", true, "No category files in "},
          Case{"no-folder", false, "(No such file or directory): no puzzles to play."}}) {
        SCOPED_TRACE(c.name);
        std::string folder = FreshFolder(c.name);
        if (!c.create) {
            std::filesystem::remove_all(folder);
        }
        Game game(folder);
        game.ShowActive();
        EXPECT_TRUE(game.window->isVisible());
        EXPECT_TRUE(game.Status().contains(QString::fromLatin1(c.says)))
            << game.Status().toStdString();
        EXPECT_TRUE(
            game.Status().contains(QString::fromStdString(CategoryStartup::Quoted(folder))));
        // Nothing can be taken from an empty board, and nothing crashes trying.
        game.Type("ABC");
        game.Press(Qt::Key_Return);
        EXPECT_EQ(game.window->lblCash->text(), " 0");
        for (auto* letter : game.window->cmdLetter) {
            EXPECT_FALSE(letter->Enabled());
        }
    }
}

TEST(StartupTest, EnabledCategoriesWithoutPuzzlesTellThePlayerToMendThemThroughTheMenu) {
    const std::string folder = FreshFolder("all-off");
    WriteCategory(folder, "Off.pz", {"Hidden"}, false);
    Game game(folder);
    EXPECT_EQ(game.Status().toStdString(), CRound::NothingToPlayStatus());
}

TEST(StartupTest, AnEmptyFolderOfThePlayersOwnSaysHowToGetTheShippedCategoriesBack) {
    const std::string data = FreshFolder("player-data");
    ScopedEnv dataHome("XDG_DATA_HOME", data);
    const std::string folder = CategoryFolder::PlayerFolder();
    std::filesystem::create_directories(folder);
    Game game(folder);
    EXPECT_EQ(game.Status().toStdString(),
              "No category files. To get the shipped ones back, delete " +
                  CategoryStartup::Quoted(folder) + " and restart.");
    EXPECT_EQ(game.window->lblStatus->toolTip(), game.Status());
    EXPECT_EQ(game.window->lblStatus->accessibleDescription(), game.Status());
}

TEST(StartupTest, APathInTheHomeFolderIsShownFromATilde) {
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(CategoryStartup::Quoted("/home/player/.local/share/gallowby"),
              "\u201C~/.local/share/gallowby\u201D");
    EXPECT_EQ(CategoryStartup::Quoted("/home/player2/cats"), "\u201C/home/player2/cats\u201D");
    EXPECT_EQ(CategoryStartup::Quoted("/srv/cats"), "\u201C/srv/cats\u201D");
}

// The line of text as the label lays it out, and the numbers of the lines on which the first and
// the last character of `part` fall.
std::pair<int, int> LinesOf(const QLabel& label, const QString& shown, const QString& part) {
    QTextLayout layout(shown, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qsizetype first = shown.indexOf(part.front());
    const qsizetype last = shown.lastIndexOf(part.back());
    int firstLine = -1;
    int lastLine = -1;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        const qsizetype end = line.textStart() + line.textLength();
        if (first >= line.textStart() && first < end) {
            firstLine = line.lineNumber();
        }
        if (last >= line.textStart() && last < end) {
            lastLine = line.lineNumber();
        }
    }
    layout.endLayout();
    return {firstLine, lastLine};
}

TEST(StartupTest, TheStatusLineKeepsAFoldersPathWholeOnOneLine) {
    auto game = OnePuzzle("path-whole", "Abc");
    game->ShowActive();
    const QString path = QStringLiteral("/home/player/.local/share/gallowby");
    const QString text =
        QStringLiteral("No category files in \u201C%1\u201D. Add one from the Categories menu.")
            .arg(path);
    game->window->ShowFolderNotice(text.toStdString());

    const QLabel& label = *game->window->lblStatus;
    EXPECT_EQ(game->Status(), text);
    EXPECT_EQ(label.toolTip(), text) << "the tool tip and screen readers get the plain text";
    EXPECT_EQ(label.accessibleDescription(), text);
    // Laid out without the word joiners the path falls across a line end, with them it does not.
    const auto plain = LinesOf(label, text, path);
    EXPECT_NE(plain.first, plain.second) << "the test's text no longer tests a break";
    const auto shown = LinesOf(label, label.text(), QChar(0x201C) + path + QChar(0x201D));
    EXPECT_GE(shown.first, 0);
    EXPECT_EQ(shown.first, shown.second) << label.text().toStdString();
}

TEST(StartupTest, AFolderThatCannotBeWrittenStillPlaysAndSaysWhy) {
    testsupport::TempFolder folder;
    WriteCategory(folder.Path(), "Sports.pz", {"Golf"});
    testsupport::ImmutableFolder immutable(folder.Path());
    if (!immutable.Supported()) {
        GTEST_SKIP() << "chattr +i is not available here";
    }
    Game game(folder.Path());
    EXPECT_EQ(Names(game.categories), (std::vector<std::string>{"Sports"}));
    EXPECT_EQ(game.Status().toStdString(),
              "Cannot write to " + CategoryStartup::Quoted(folder.Path()) +
                  " (Operation not permitted): changes are not saved.");
}

} // namespace
