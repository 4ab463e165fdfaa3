// The player's category folder: where it is, and its one filling at the first start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CategoryFolder.h"
#include "CategoryStartup.h"
#include "ScopedEnv.h"
#include "library_support.h"

namespace fs = std::filesystem;
using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

// A program folder and a shipped folder with their files, and the player's folder to be made.
struct Folders {
    TempFolder root;
    std::string program = root / "bin";
    std::string shipped = root / "shipped";
    std::string player = root / "data/gallowby";
    Folders() {
        fs::create_directories(program);
        fs::create_directories(shipped);
        WriteFile(shipped + "/Animals.pz", "Cat\r\nCATEGORY=ON\r\n");
        WriteFile(shipped + "/Places.pz", "Paris\r\nCATEGORY=OFF\r\n");
    }
    std::string Fill() const { return CategoryFolder::FillAtFirstStart(player, program, shipped); }
};

TEST(CategoryFolderTest, IsGallowbyInTheXdgDataHome) {
    ScopedEnv data("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(CategoryFolder::PlayerFolder(), "/srv/data/gallowby");
}

TEST(CategoryFolderTest, WithoutAnAbsoluteXdgDataHomeIsInTheHomesLocalShare) {
    ScopedEnv home("HOME", "/home/player");
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/data")}) {
        ScopedEnv data("XDG_DATA_HOME", value);
        EXPECT_EQ(CategoryFolder::PlayerFolder(), "/home/player/.local/share/gallowby");
    }
}

TEST(CategoryFolderTest, AtTheFirstStartIsMadeHoldingTheShippedCategories) {
    Folders folders;
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz", "Places.pz"}));
    EXPECT_EQ(ReadFile(folders.player + "/Places.pz"), "Paris\r\nCATEGORY=OFF\r\n");
    // Private to the player, and nothing left beside it.
    struct stat st {};
    ASSERT_EQ(::stat(folders.player.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(ListFolder(folders.root / "data"), (std::vector<std::string>{"gallowby"}));
    // The shipped files are only read.
    EXPECT_EQ(ListFolder(folders.shipped), (std::vector<std::string>{"Animals.pz", "Places.pz"}));
}

TEST(CategoryFolderTest, TakesTheProgramFoldersOwnCategoriesWhenItHoldsAny) {
    Folders folders;
    WriteFile(folders.program + "/Animals.pz", "Cat\r\nDog\r\nCATEGORY=ON\r\n");
    WriteFile(folders.program + "/Mine.pz", "Edited by me\r\nCATEGORY=ON\r\n");
    WriteFile(folders.program + "/gallowby", "the executable");
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz", "Mine.pz"}));
    EXPECT_EQ(ReadFile(folders.player + "/Animals.pz"), "Cat\r\nDog\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(ReadFile(folders.program + "/Mine.pz"), "Edited by me\r\nCATEGORY=ON\r\n");
}

TEST(CategoryFolderTest, AFolderThatIsThereIsNeverFilledAgainEvenWhenEmpty) {
    Folders folders;
    fs::create_directories(folders.player);
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_TRUE(ListFolder(folders.player).empty());

    WriteFile(folders.player + "/Animals.pz", "Mine\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz"}));
    EXPECT_EQ(ReadFile(folders.player + "/Animals.pz"), "Mine\r\nCATEGORY=ON\r\n");
}

TEST(CategoryFolderTest, AFolderThatCannotBeMadeIsNamedWithTheSystemsReason) {
    Folders folders;
    WriteFile(folders.root / "data", "a file where the folder's parent should be");
    EXPECT_EQ(folders.Fill(), "Cannot create " + CategoryStartup::Quoted(folders.player) +
                                  " (Not a directory): no puzzles to play.");
}

TEST(CategoryFolderTest, AParentThatCannotBeWrittenLeavesNothingBehindAndSaysWhy) {
    Folders folders;
    fs::create_directories(folders.root / "data");
    testsupport::ImmutableFolder immutable(folders.root / "data");
    if (!immutable.Supported()) {
        GTEST_SKIP() << "chattr +i is not available here";
    }
    EXPECT_EQ(folders.Fill(), "Cannot create " + CategoryStartup::Quoted(folders.player) +
                                  " (Operation not permitted): no puzzles to play.");
    EXPECT_TRUE(ListFolder(folders.root / "data").empty());
}

} // namespace
