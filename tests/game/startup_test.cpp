// What the main window makes of its program folder at startup.
#include <QLabel>
#include <QTextLayout>
#include <cstring>
#include <utility>

#include "CategoryFolder.h"
#include "CategoryStartup.h"
#include "LetterButton.h"
#include "ScopedEnv.h"
#include "faulty_file_system.h"
#include "library_support.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// Names are given in the order the library iterates its categories.
std::vector<std::string> Names(const CategoryLibrary& categories) {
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
    // A file that does not end in ".pz" is passed over without a word, which the empty status
    // below confirms.
    WriteCategory(folder, "notes.txt", {"Not a category"});
    Game game(folder);
    // Sports was written before Cities but is listed after it, so the order does not follow the
    // order the files were written in.
    EXPECT_EQ(Names(game.categories), (std::vector<std::string>{"Cities", "Sports"}));
    EXPECT_EQ(game.Status(), "");
}

TEST(StartupTest, AnUpperCaseExtensionIsNoCategoryAndGetsNoEmptyTwin) {
    testsupport::TempFolder folder;
    // Each category file holds one phrase per CRLF line, followed by a CATEGORY line.
    testsupport::WriteFile(folder / "Films.PZ", "Jaws\r\nCATEGORY=ON\r\n");
    testsupport::WriteFile(folder / "Songs.pz", "Yesterday\r\nCATEGORY=ON\r\n");
    // The library is built straight on the folder here, and AddCategoryFiles returns the notice as
    // a string.
    CategoryLibrary categories(folder.Path());
    // The player, who may have named it so on a system where letter case does not count, learns
    // why it is not played.
    EXPECT_EQ(CategoryStartup::AddCategoryFiles(categories),
              "Not every category file could be used: Films.PZ is left out (a category "
              "file\u2019s name ends in \u201C.pz\u201D, in lower case).");
    EXPECT_EQ(Names(categories), (std::vector<std::string>{"Songs"}));
    // The listing shows that no lower-case copy of Films.PZ was made and that nothing was renamed.
    EXPECT_EQ(testsupport::ListFolder(folder.Path()),
              (std::vector<std::string>{"Films.PZ", "Songs.pz"}));
    EXPECT_EQ(testsupport::ReadFile(folder / "Films.PZ"), "Jaws\r\nCATEGORY=ON\r\n");
}

TEST(StartupTest, TwoFilesDifferingOnlyInCaseGiveOneCategoryAndStayUntouched) {
    const std::string folder = FreshFolder("case-twins");
    WriteCategory(folder, "Movies.pz", {"Jaws"});
    // The two names differ only in letter case, so only one category may come of them. The caption
    // shows that one.
    WriteCategory(folder, "movies.pz", {"Alien"}, false);
    const std::string upper = ReadFile(folder + "/Movies.pz");
    const std::string lower = ReadFile(folder + "/movies.pz");

    Game game(folder);

    EXPECT_EQ(Names(game.categories), (std::vector<std::string>{"Movies"}));
    EXPECT_EQ(Named<QLabel>(*game.window, "lblCategory")->text(), "Movies");
    EXPECT_EQ(ReadFile(folder + "/Movies.pz"), upper);
    EXPECT_EQ(ReadFile(folder + "/movies.pz"), lower);
    // Exactly two entries remain, so nothing was merged, renamed or added beside the pair.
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
            // The folder is first made fresh and then removed, so the path exists nowhere when the
            // game starts.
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
        EXPECT_EQ(Named<QLabel>(*game.window, "lblCash")->text(), " 0");
        for (int index = 0; index < RoundView::LetterCount; ++index) {
            EXPECT_FALSE(LetterAt(*game.window, index)->Enabled());
        }
    }
}

TEST(StartupTest, EnabledCategoriesWithoutPuzzlesTellThePlayerToMendThemThroughTheMenu) {
    const std::string folder = FreshFolder("all-off");
    WriteCategory(folder, "Off.pz", {"Hidden"}, false);
    Game game(folder);
    EXPECT_EQ(game.Status().toStdString(), Round::NothingToPlayStatus().English());
}

TEST(StartupTest, AnEmptyFolderOfThePlayersOwnSaysHowToGetTheShippedCategoriesBack) {
    const std::string data = FreshFolder("player-data");
    // With XDG_DATA_HOME pointed at the fresh folder for this scope, the player folder resolves
    // inside it.
    ScopedEnv dataHome("XDG_DATA_HOME", data);
    const std::string folder = CategoryFolder::PlayerFolder();
    std::filesystem::create_directories(folder);
    Game game(folder);
    EXPECT_EQ(game.Status().toStdString(),
              "No category files. To get the shipped ones back, delete " +
                  CategoryStartup::Quoted(folder) + " and restart.");
    // The tool tip and the accessible description carry the same notice as Status.
    EXPECT_EQ(Named<QLabel>(*game.window, "lblStatus")->toolTip(), game.Status());
    EXPECT_EQ(Named<QLabel>(*game.window, "lblStatus")->accessibleDescription(), game.Status());
}

TEST(StartupTest, APathInTheHomeFolderIsShownFromATilde) {
    ScopedEnv home("HOME", "/home/player");
    // "/home/player2" begins with the same characters as HOME but is another folder, so only a
    // path under HOME gets the tilde.
    EXPECT_EQ(CategoryStartup::Quoted("/home/player/.local/share/gallowby"),
              "\u201C~/.local/share/gallowby\u201D");
    EXPECT_EQ(CategoryStartup::Quoted("/home/player2/cats"), "\u201C/home/player2/cats\u201D");
    EXPECT_EQ(CategoryStartup::Quoted("/srv/cats"), "\u201C/srv/cats\u201D");
}

// The line of text as the label lays it out, and the numbers of the lines on which the first and
// the last character of `part` fall.
std::pair<int, int> LinesOf(const QLabel& label, const QString& shown, const QString& part) {
    // The label's own font and contents width are used, so the line breaks match the label's. A
    // part not found leaves its line at −1.
    QTextLayout layout(shown, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // The first and last characters of part are looked up on their own, as the first and last time
    // each occurs in shown.
    const qsizetype first = shown.indexOf(part.front());
    const qsizetype last = shown.lastIndexOf(part.back());
    int firstLine = -1;
    int lastLine = -1;
    layout.beginLayout();
    // Lines are taken one by one until the layout runs out of text. A character belongs to a line
    // when its index lies in [textStart, textStart + textLength).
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
    // The label receives a form of the text that may differ from the plain one, while Status keeps
    // the plain form.
    game->window->ShowFolderNotice(text.toStdString());

    const QLabel& label = *Named<QLabel>(*game->window, "lblStatus");
    EXPECT_EQ(game->Status(), text);
    EXPECT_EQ(label.toolTip(), text) << "the tool tip and screen readers get the plain text";
    EXPECT_EQ(label.accessibleDescription(), text);
    // Laid out without the word joiners the path falls across a line end, with them it does not.
    const auto plain = LinesOf(label, text, path);
    // This guards the test itself: if the plain text no longer breaks inside the path, the next
    // check proves nothing.
    EXPECT_NE(plain.first, plain.second) << "the test's text no longer tests a break";
    // The label's text is searched with the quote marks around the path, since that is how the
    // path appears there.
    const auto shown = LinesOf(label, label.text(), QChar(0x201C) + path + QChar(0x201D));
    EXPECT_GE(shown.first, 0);
    EXPECT_EQ(shown.first, shown.second) << label.text().toStdString();
}

TEST(StartupTest, AFolderThatCannotBeWrittenStillPlaysAndSaysWhy) {
    testsupport::TempFolder folder;
    WriteCategory(folder.Path(), "Sports.pz", {"Golf"});
    // The folder is made immutable after Sports.pz is written, so reading still works and only
    // writing is refused.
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

TEST(StartupTest, TellsWhichFilesWereLeftOutAndWhy) {
    const std::string folder = FreshFolder("left-out");
    WriteCategory(folder, "ANIMALS.pz", {"Yak"});
    WriteCategory(folder, "Animals.pz", {"Gnu", "Emu"});
    WriteCategory(folder, "Secret.pz", {"Hidden"});
    WriteCategory(folder, ".pz", {"No name"});
    // A folder whose name ends in ".pz" is a separate case, reported as not a file.
    std::filesystem::create_directory(folder + "/Folder.pz");
    // Reads go one byte at a time; the first read of Secret.pz fails (ANIMALS.pz takes its
    // size and one more to see the end, and Animals.pz is never opened).
    const auto animalsReads = static_cast<int>(ReadFile(folder + "/ANIMALS.pz").size()) + 1;
    auto fs = std::make_shared<FaultyFileSystem>(Step::Read, animalsReads + 1, EIO);
    CategoryLibrary categories(folder, fs);

    const std::string status = CategoryStartup::AddCategoryFiles(categories);

    EXPECT_EQ(status, "Not every category file could be used: Folder.pz is not a file; .pz has "
                      "no category name; Animals.pz has the name of ANIMALS.pz; Secret.pz cannot "
                      "be read (" +
                          std::string(std::strerror(EIO)) + ").");
    // ANIMALS.pz keeps its name, and Animals.pz is dropped for clashing with it. Secret.pz is
    // still listed despite the failed read, and is marked unreadable.
    EXPECT_EQ(Names(categories), (std::vector<std::string>{"ANIMALS", "Secret"}));
    EXPECT_TRUE(categories.Item("Secret")->Unreadable());
}

TEST(StartupTest, AFolderHoldingOnlyAnUpperCaseFileNamesIt) {
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "Films.PZ", "Jaws\r\nCATEGORY=ON\r\n");
    CategoryLibrary categories(folder.Path());
    // The same notice appears when the upper-case file is the only one, and no category is added.
    EXPECT_EQ(CategoryStartup::AddCategoryFiles(categories),
              "Not every category file could be used: Films.PZ is left out (a category "
              "file\u2019s name ends in \u201C.pz\u201D, in lower case).");
    EXPECT_EQ(categories.Count(), 0);
}

// The notice names each file as the desktop shows it: 日本.pz, not its bytes read as Windows-1252.
TEST(StartupTest, TheNoticeNamesFilesAsTheDesktopShowsThem) {
    testsupport::TempFolder folder;
    // A line of 40000 characters is longer than the 32767 a puzzle may have, so the file cannot be
    // read.
    testsupport::WriteFile(folder / "\xE6\x97\xA5\xE6\x9C\xAC.pz",
                           std::string(40000, 'A') + "\r\nCATEGORY=ON\r\n");
    // This name is a single byte that is not UTF-8. The notice shows it as UTF-8 "Crêpes", its
    // Windows-1252 reading.
    testsupport::WriteFile(folder / "Cr\xEApes.pz",
                           std::string(40000, 'A') + "\r\nCATEGORY=ON\r\n");
    CategoryLibrary categories(folder.Path());
    EXPECT_EQ(CategoryStartup::AddCategoryFiles(categories),
              "Not every category file could be used: Cr\xC3\xAApes.pz cannot be read (a line of "
              "40000 characters; a puzzle may have at most 32767); \xE6\x97\xA5\xE6\x9C\xAC.pz "
              "cannot be read (a line of 40000 characters; a puzzle may have at most 32767).");
}

TEST(StartupTest, TheRoundShowsTheCategoryAsTheDesktopShowsItsFile) {
    const std::string folder = FreshFolder("shown-caption");
    WriteCategory(folder, "\xE6\x97\xA5\xE6\x9C\xAC.pz", {"Sushi"}); // 日本
    Game game(folder);
    const QLabel& caption = *Named<QLabel>(*game.window, "lblCategory");
    EXPECT_EQ(caption.text(), QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"));
    // The accessible name puts "Category " in front of the caption.
    EXPECT_EQ(caption.accessibleName(), QString::fromUtf8("Category \xE6\x97\xA5\xE6\x9C\xAC"));
}

TEST(StartupTest, FileNamesAreUtf8AndOtherNamesStillLoadUnderTheirOwnName) {
    const std::string folder = FreshFolder("utf8-names");
    WriteCategory(folder, "Caf\xC3\xA9.pz", {"Latte"}); // UTF-8, as on any Linux desktop
    WriteCategory(folder, "Cr\xEApes.pz", {"Suzette"}); // Windows-1252, from an older copy
    WriteCategory(folder, "\xE6\x97\xA5.pz", {"Sun"});  // UTF-8 without a Windows-1252 form
    Game game(folder);
    // Names are always given in UTF-8, including the one converted from its Windows-1252 bytes.
    EXPECT_EQ(Names(game.categories),
              (std::vector<std::string>{"Caf\xC3\xA9", "Cr\xC3\xAApes", "\xE6\x97\xA5"}));
    EXPECT_EQ(game.categories.Item("Caf\xC3\xA9")->FileName(), "Caf\xC3\xA9.pz");
    // Both keep the name they have on disk when they are saved.
    for (const char* name : {"Cr\xC3\xAApes", "\xE6\x97\xA5"}) {
        auto category = game.categories.Item(name);
        // Disabling the category and saving rewrites the file under its disk name, with
        // CATEGORY=OFF in place of ON.
        category->SetEnabled(false);
        ASSERT_TRUE(category->SavePhrases());
    }
    EXPECT_EQ(ReadFile(folder + "/Cr\xEApes.pz"), "Suzette\r\nCATEGORY=OFF\r\n");
    EXPECT_EQ(ReadFile(folder + "/\xE6\x97\xA5.pz"), "Sun\r\nCATEGORY=OFF\r\n");
    // Three entries mean the saves made no second copy under a UTF-8 name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

} // namespace
