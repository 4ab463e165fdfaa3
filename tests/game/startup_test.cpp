// What the main window makes of its program folder at startup.
#include "LetterButton.h"
#include "modGallowby.h"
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
    for (const Case& c : {Case{"empty-folder", true, "There are no category files (*.pz) in "},
                          Case{"no-folder", false, "cannot be read"}}) {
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
        EXPECT_TRUE(game.Status().contains(QString::fromStdString(folder)));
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

TEST(StartupTest, TheProgramFolderIsTheExecutablesFolder) {
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(modGallowby::ProgramFolder(), exe.parent_path().string());
}

} // namespace
