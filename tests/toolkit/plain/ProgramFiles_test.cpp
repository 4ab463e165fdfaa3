// The program's own files are found from its executable's folder by one rule, which holds in the
// build tree (where these tests run, one folder below its top as bin/ is) as in an install.
#include <gtest/gtest.h>

#include <filesystem>

#include "ProgramFiles.h"

namespace fs = std::filesystem;

namespace {

TEST(ProgramFilesTest, TheProgramFolderIsTheExecutablesFolder) {
    // Where the build puts this test program, not where the code under test looks for it.
    EXPECT_EQ(fs::path(ProgramFiles::ExecutableFolder()), fs::canonical(GALLOWBY_TEST_BIN_DIR));
}

TEST(ProgramFilesTest, TheDataAndModuleFoldersLieBesideTheProgramFolderAsInAnInstall) {
    const fs::path top = fs::path(ProgramFiles::ExecutableFolder()).parent_path();
    EXPECT_EQ(ProgramFiles::DataFolder(), (top / "share/games/gallowby").string());
    EXPECT_EQ(ProgramFiles::HelpFile(),
              (top / "share/games/gallowby/" GALLOWBY_HELP_FILE).string());
    EXPECT_EQ(ProgramFiles::ShippedCategoriesFolder(),
              (top / "share/games/gallowby/categories").string());
    EXPECT_EQ(ProgramFiles::ModuleFolder(), (top / "lib/games/gallowby").string());
}

TEST(ProgramFilesTest, TheBuildTreeHoldsThemWhereTheRuleFindsThem) {
    EXPECT_TRUE(fs::is_regular_file(ProgramFiles::HelpFile()));
    EXPECT_TRUE(fs::is_regular_file(ProgramFiles::ShippedCategoriesFolder() + "/Animals.pz"));
    EXPECT_TRUE(fs::is_regular_file(ProgramFiles::ModuleFolder() + "/libgallowby_sound.so"));
    // The program folder holds no category files: they would be taken for a player's own.
    for (const auto& entry : fs::directory_iterator(fs::path(ProgramFiles::ExecutableFolder()))) {
        EXPECT_NE(entry.path().extension(), ".pz") << entry.path();
    }
}

} // namespace
