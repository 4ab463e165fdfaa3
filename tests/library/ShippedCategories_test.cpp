// The shipped categories a player's folder lacks, and adding them without touching the folder's
// own files.
#include "ShippedCategories.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CategoryLibrary.h"
#include "library_support.h"

using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using Names = std::vector<std::string>;

namespace {

// Four shipped categories, each file holding one puzzle named after it, and a player folder whose
// library holds animals and Mine, with Weather.pz on disk but not added.
class ShippedCategoriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(player);
        // One name holds non-ASCII UTF-8 bytes, so letter case must be compared beyond ASCII, as
        // the upper-case lookup below relies on.
        for (const char* name : {"Animals", "Caf\xC3\xA9s", "Space", "Weather"}) {
            WriteFile(shipped + "/" + name + ".pz", std::string(name) + " A\r\nCATEGORY=ON\r\n");
        }
        // An old folder: an edited, switched-off "animals", the player's own category, and a
        // stray Weather.pz the collection was not given (another program's file).
        WriteFile(player + "/animals.pz", kOwnAnimals);
        WriteFile(player + "/Mine.pz", kMine);
        WriteFile(player + "/Weather.pz", "not a category of ours");
        categories.Add(player + "/animals.pz", "animals");
        categories.Add(player + "/Mine.pz", "Mine");
    }

    TempFolder top;
    const std::string shipped = top / "shipped";
    const std::string player = top / "player";
    const std::string kOwnAnimals = "Gnu\r\nYak\r\nCATEGORY=OFF\r\n";
    const std::string kMine = "Ours\r\nCATEGORY=ON\r\n";
    CategoryLibrary categories{player};
};

// Animals is not missing because the library holds "animals"; Weather is, although Weather.pz lies
// in the folder, since only the library's names count.
TEST_F(ShippedCategoriesTest, MissingIsTheShippedNamesTheCollectionLacksInAnyLetterCase) {
    EXPECT_EQ(ShippedCategories(shipped, categories).Missing(),
              (Names{"Caf\xC3\xA9s", "Space", "Weather"}));
}

TEST_F(ShippedCategoriesTest, AddCopiesTheChosenOnesAndNeverTouchesAFileAlreadyThere) {
    ShippedCategories shippedCategories(shipped, categories);
    // Three choices: one that can be added, one blocked by a file of that name, one the library
    // already holds.
    const auto outcome = shippedCategories.Add({"Caf\xC3\xA9s", "Weather", "animals"});

    EXPECT_EQ(outcome.added, Names{"Caf\xC3\xA9s"});
    EXPECT_EQ(ReadFile(player + "/Caf\xC3\xA9s.pz"), ReadFile(shipped + "/Caf\xC3\xA9s.pz"));
    // Lookup in another letter case finds the new category with its one shipped puzzle read.
    EXPECT_EQ(categories.Item("CAF\xC3\x89S")->Count(), 1);
    EXPECT_EQ(ReadFile(player + "/animals.pz"), kOwnAnimals);
    EXPECT_EQ(ReadFile(player + "/Mine.pz"), kMine);
    EXPECT_EQ(ReadFile(player + "/Weather.pz"), "not a category of ours");
    EXPECT_EQ(ListFolder(player),
              (Names{"Caf\xC3\xA9s.pz", "Mine.pz", "Weather.pz", "animals.pz"}));
    EXPECT_EQ(categories.Count(), 3) << "Weather was not added";
    using Why = ShippedCategories::Failure::Why;
    // Failures come in the order the names were asked for, each with its own reason.
    ASSERT_EQ(outcome.failed.size(), 2u);
    EXPECT_EQ(outcome.failed[0].name, "Weather");
    EXPECT_EQ(outcome.failed[0].why, Why::FileInTheWay);
    EXPECT_EQ(outcome.failed[1].name, "animals");
    EXPECT_EQ(outcome.failed[1].why, Why::AlreadyHeld);
    // Weather stays missing because its copy was refused.
    EXPECT_EQ(shippedCategories.Missing(), (Names{"Space", "Weather"}));
}

} // namespace
