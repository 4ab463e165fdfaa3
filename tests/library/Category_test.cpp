/*
 * Tests Category, one puzzle list plus an on/off flag stored as a .pz file of Windows-1252 lines
 * whose last line may be a CATEGORY=ON or CATEGORY=OFF marker. The table-driven reading tests load
 * a file, check the puzzles and the flag, force a save and then reload, so each case pins both the
 * parser and the writer. Other tests cover the changed flag that decides whether SavePhrases
 * writes at all, saves refused because a character has no Windows-1252 byte, and files that cannot
 * be read, which are then not written over.
 */
#include "Category.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "AnsiText.h"
#include "faulty_file_system.h"
#include "library_support.h"

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using Phrases = std::vector<std::string>;

namespace {

// SetCategoryName also sets the file name from the name, as ChangedFlagFollowsTheWriters shows.
// Loading a missing file creates it, so calling this on an empty folder writes name.pz.
std::shared_ptr<Category> LoadedCategory(const TempFolder& folder, const std::string& name,
                                         std::shared_ptr<FileSystem> fs = nullptr) {
    auto category = std::make_shared<Category>(folder.Path(), std::move(fs));
    category->SetFileName(name + ".pz");
    category->SetCategoryName(name);
    category->LoadPhrases();
    return category;
}

// One file's content, the puzzles and flag it must load as, and the bytes the first forced save
// writes.
struct ReadCase {
    const char* what;
    std::string content;
    Phrases phrases;
    bool enabled;
    std::string saved; // the file after the first save
};

std::string Bytes(const char* data, std::size_t size) {
    return std::string(data, size);
}

// A line ends at CR, with or without a following LF, and a lone LF is text. The last line, counted
// before empty lines are dropped, decides the flag. The marker in any letter case sets the flag
// and is not a puzzle; any other last line, even an empty one, leaves the flag on. A file with no
// lines leaves it off. Saves write CRLF line ends and the marker in upper case.
const ReadCase kReadCases[] = {
    {"zero bytes: no puzzles, enabled stays false", "", {}, false, "CATEGORY=OFF\r\n"},
    {"lower-case off marker",
     "Jaws\r\nAlien\r\ncategory=off\r\n",
     {"Jaws", "Alien"},
     false,
     "Jaws\r\nAlien\r\nCATEGORY=OFF\r\n"},
    {"mixed-case on marker without line end",
     "Jaws\r\nCaTeGoRy=On",
     {"Jaws"},
     true,
     "Jaws\r\nCATEGORY=ON\r\n"},
    {"last line a puzzle: enabled, marker appended",
     "Jaws\r\nAlien",
     {"Jaws", "Alien"},
     true,
     "Jaws\r\nAlien\r\nCATEGORY=ON\r\n"},
    {"marker followed by an empty line is a puzzle",
     "Jaws\r\nCATEGORY=OFF\r\n\r\n",
     {"Jaws", "CATEGORY=OFF"},
     true,
     "Jaws\r\nCATEGORY=OFF\r\nCATEGORY=ON\r\n"},
    {"marker in the middle is a puzzle",
     "CATEGORY=OFF\r\nJaws\r\nCATEGORY=OFF\r\n",
     {"CATEGORY=OFF", "Jaws"},
     false,
     "CATEGORY=OFF\r\nJaws\r\nCATEGORY=OFF\r\n"},
    {"empty lines are dropped",
     "\r\nJaws\r\n\r\n\r\nAlien\r\nCATEGORY=ON\r\n",
     {"Jaws", "Alien"},
     true,
     "Jaws\r\nAlien\r\nCATEGORY=ON\r\n"},
    {"spaces only and spaces at either end are kept",
     "   \r\n  Jaws \r\nCATEGORY=ON\r\n",
     {"   ", "  Jaws "},
     true,
     "   \r\n  Jaws \r\nCATEGORY=ON\r\n"},
    {"marker after a leading space is a puzzle",
     "Jaws\r\n CATEGORY=ON\r\n",
     {"Jaws", " CATEGORY=ON"},
     true,
     "Jaws\r\n CATEGORY=ON\r\nCATEGORY=ON\r\n"},
    {"lone CR ends a line",
     "Jaws\rAlien\rCATEGORY=OFF\r",
     {"Jaws", "Alien"},
     false,
     "Jaws\r\nAlien\r\nCATEGORY=OFF\r\n"},
    {"lone LF is part of the line",
     "Ja\nws\r\n\nAlien\r\nCATEGORY=OFF\n",
     {"Ja\nws", "\nAlien", "CATEGORY=OFF\n"},
     true,
     "Ja\nws\r\n\nAlien\r\nCATEGORY=OFF\n\r\nCATEGORY=ON\r\n"},
    {"CR CR LF gives an empty line after the text",
     "Jaws\r\r\nCATEGORY=OFF\r\r\n",
     {"Jaws", "CATEGORY=OFF"},
     true,
     "Jaws\r\nCATEGORY=OFF\r\nCATEGORY=ON\r\n"},
    {"a lone line end is an empty last line", "\r\n", {}, true, "CATEGORY=ON\r\n"},
    {"NUL bytes are text",
     Bytes("J\0ws\r\n\0\r\nCATEGORY=OFF\r\n", 23),
     {Bytes("J\0ws", 4), Bytes("\0", 1)},
     false,
     Bytes("J\0ws\r\n\0\r\nCATEGORY=OFF\r\n", 23)},
    {"accented and undefined bytes are kept",
     "Caf\xE9 cr\xE8me\r\n\x81\x9D\xFF\r\nCATEGORY=ON\r\n",
     {"Caf\xC3\xA9 cr\xC3\xA8me", "\xC2\x81\xC2\x9D\xC3\xBF"},
     true,
     "Caf\xE9 cr\xE8me\r\n\x81\x9D\xFF\r\nCATEGORY=ON\r\n"},
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.what;
}

class CategoryReading : public ::testing::TestWithParam<ReadCase> {};

} // namespace

// The changed flag is set by hand because a fresh load is unchanged, and SavePhrases would
// otherwise leave the file as read. Reloading what was saved must give the same puzzles.
TEST_P(CategoryReading, ReadsPuzzlesAndMarkerAndSavesWithoutLoss) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    WriteFile(folder / "Films.pz", c.content);

    auto category = LoadedCategory(folder, "Films");
    EXPECT_EQ(category->GetPhrases(), c.phrases) << c.what;
    EXPECT_EQ(category->Enabled(), c.enabled) << c.what;
    EXPECT_EQ(category->Count(), static_cast<int>(c.phrases.size()));

    category->SetCategoryChanged(true); // as an edit would
    ASSERT_TRUE(category->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), c.saved) << c.what;
    auto reloaded = LoadedCategory(folder, "Films");
    EXPECT_EQ(reloaded->GetPhrases(), c.phrases) << "a load and a save lost a puzzle: " << c.what;
}

INSTANTIATE_TEST_SUITE_P(Files, CategoryReading, ::testing::ValuesIn(kReadCases));

// Loading a name with no file creates a file holding only the ON marker; the category is then
// readable, enabled and empty.
TEST(CategoryFile, MissingFileIsCreatedEnabledAndEmpty) {
    TempFolder folder;
    auto category = LoadedCategory(folder, "New");
    EXPECT_EQ(ReadFile(folder / "New.pz"), "CATEGORY=ON\r\n");
    EXPECT_TRUE(category->Enabled());
    EXPECT_EQ(category->Count(), 0);
    EXPECT_TRUE(category->GetPhrases().empty());
    EXPECT_FALSE(category->Unreadable());
}

// A load leaves the category unchanged, and SavePhrases then writes nothing, so the lower-case
// marker and the empty line survive.
TEST(CategoryFile, ALoadedCategoryIsUnchangedAndItsSaveLeavesTheFileAsItIs) {
    TempFolder folder;
    // Not as the game would write it (lower-case marker, empty line), so a rewrite would show.
    const std::string content = "Jaws\r\n\r\ncategory=off\r\n";
    WriteFile(folder / "Films.pz", content);
    auto category = LoadedCategory(folder, "Films");
    EXPECT_FALSE(category->CategoryChanged());
    ASSERT_TRUE(category->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), content);
}

// No puzzle is that long: the file is refused as one that cannot be read, and kept as it is.
TEST(CategoryFile, AVeryLongLineMakesTheFileRefusedAndKeptAsItIs) {
    // 10 × 1024 × 1024 is 10485760 characters, far over the 32767 allowed per puzzle. The refused
    // category holds no puzzles and refuses to save even after a change, so the file keeps its
    // bytes.
    TempFolder folder;
    const std::string line(10 * 1024 * 1024, 'x');
    const std::string content = "a\r\n" + line + "\r\nCATEGORY=ON\r\n";
    WriteFile(folder / "Long.pz", content);
    auto category = LoadedCategory(folder, "Long");
    EXPECT_TRUE(category->Unreadable());
    EXPECT_EQ(category->UnreadableReason(),
              folder / "Long.pz: a line of 10485760 characters; a puzzle may have at most 32767");
    EXPECT_EQ(category->Count(), 0);
    category->SetEnabled(!category->Enabled());
    EXPECT_FALSE(category->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Long.pz"), content);
}

// The 32767 limit applies to one line's length, not to the number of puzzles: all 100000 puzzles
// load in order, and an unchanged save leaves the file byte for byte.
TEST(CategoryFile, MoreThan32767PuzzlesLoadWhole) {
    TempFolder folder;
    std::string content;
    for (int i = 0; i < 100000; ++i) {
        content += 'p';
        content += std::to_string(i);
        content += "\r\n";
    }
    WriteFile(folder / "Big.pz", content + "CATEGORY=ON\r\n");
    auto category = LoadedCategory(folder, "Big");
    ASSERT_EQ(category->Count(), 100000);
    EXPECT_EQ(category->GetPhrases().back(), "p99999");
    ASSERT_TRUE(category->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Big.pz"), content + "CATEGORY=ON\r\n");
}

// In these cases an empty first entry makes Count 0 even when entries follow it; otherwise Count
// is the size of the list.
TEST(CategoryObject, CountFollowsTheShapeOfTheList) {
    const struct {
        Phrases phrases;
        int count;
    } cases[] = {{{}, 0}, {{""}, 0}, {{"", "Jaws"}, 0}, {{"Jaws"}, 1}, {{"Jaws", "Alien"}, 2}};
    for (const auto& c : cases) {
        Category category("", nullptr);
        category.SetPhrases(c.phrases);
        EXPECT_EQ(category.Count(), c.count) << ::testing::PrintToString(c.phrases);
    }
}

// A list holding only one empty string saves no puzzle line, only the marker, and the flag comes
// from the loaded file.
TEST(CategoryObject, ListWithOneEmptyEntrySavesTheMarkerAlone) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", "Jaws\r\nCATEGORY=OFF\r\n");
    auto category = LoadedCategory(folder, "Films");
    category->SetPhrases({""});
    ASSERT_TRUE(category->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "CATEGORY=OFF\r\n");
}

// A new Category starts disabled, since SetEnabled(false) does not mark it changed. SetEnabled to
// the current value and SetFileName leave the changed flag alone, while SetPhrases and
// SetCategoryName set it; SetCategoryName also replaces the file name with the name plus .pz.
TEST(CategoryObject, ChangedFlagFollowsTheWriters) {
    Category category("", nullptr);
    EXPECT_FALSE(category.CategoryChanged());
    category.SetEnabled(false); // the current value
    EXPECT_FALSE(category.CategoryChanged());
    category.SetEnabled(true);
    EXPECT_TRUE(category.CategoryChanged());
    category.SetCategoryChanged(false);
    category.SetEnabled(true);
    EXPECT_FALSE(category.CategoryChanged());
    category.SetPhrases({"Jaws"});
    EXPECT_TRUE(category.CategoryChanged());
    category.SetCategoryChanged(false);
    category.SetFileName("other.pz");
    EXPECT_FALSE(category.CategoryChanged());
    category.SetCategoryName("Films");
    EXPECT_TRUE(category.CategoryChanged());
    EXPECT_EQ(category.FileName(), "Films.pz");
}

// SetPhrases and GetPhrases work on copies, so editing either vector afterward leaves the stored
// list as it was given.
TEST(CategoryObject, PhrasesAreCopiedInAndOut) {
    Category category("", nullptr);
    Phrases given = {"Jaws", "Alien"};
    category.SetPhrases(given);
    given[0] = "changed";
    auto taken = category.GetPhrases();
    taken[1] = "changed";
    EXPECT_EQ(category.GetPhrases(), (Phrases{"Jaws", "Alien"}));
}

// The file changes on disk after the changed flag is cleared. SavePhrases still reports success
// but writes nothing.
TEST(CategorySave, UnchangedCategoryLeavesTheFileUntouched) {
    TempFolder folder;
    auto category = LoadedCategory(folder, "Films");
    category->SetCategoryChanged(false);
    WriteFile(folder / "Films.pz", "edited elsewhere");
    EXPECT_TRUE(category->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "edited elsewhere");
}

// One unstorable puzzle stops the whole save. The reason lists each character that has no byte,
// separated by spaces, the category stays changed, and the file keeps its old puzzles.
TEST(CategorySave, ACharacterTheFileCannotHoldWritesNothing) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", "Jaws\r\nCATEGORY=ON\r\n");
    auto category = LoadedCategory(folder, "Films");
    // 日本 has no Windows-1252 bytes; é has one.
    category->SetPhrases({"Jaws", "Caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC"});
    EXPECT_FALSE(category->SavePhrases());
    EXPECT_EQ(category->LastSaveFailure().kind, Category::SaveFailure::Kind::Unstorable);
    EXPECT_EQ(category->LastSaveFailure().Reason(), "\xE6\x97\xA5 \xE6\x9C\xAC");
    EXPECT_TRUE(category->CategoryChanged());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "Jaws\r\nCATEGORY=ON\r\n");
}

// Two hundred rounds of 0 to 11 puzzles, each made of 1 to 30 random bytes other than CR. Each
// puzzle is built the way a load would see it, by reading its bytes as Windows-1252, so the save
// must reproduce the bytes exactly and the reload must give the same UTF-8 list and flag. The
// fixed seed makes any failure repeat.
TEST(CategorySave, RoundTripOfRandomPuzzleListsKeepsEveryByte) {
    TempFolder folder;
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        Phrases phrases(random() % 12);
        std::string file;
        for (auto& phrase : phrases) {
            std::string bytes(1 + random() % 30, ' ');
            for (auto& c : bytes) {
                // Any byte but CR, which ends a line.
                do {
                    c = static_cast<char>(random() % 256);
                } while (c == '\r');
            }
            file += bytes + "\r\n";
            phrase = AnsiText::ToUtf8(bytes);
        }
        const bool enabled = random() % 2 == 0;
        const std::string name = std::string("R").append(std::to_string(round));
        auto written = LoadedCategory(folder, name);
        written->SetPhrases(phrases);
        written->SetEnabled(enabled);
        ASSERT_TRUE(written->SavePhrases());

        ASSERT_EQ(ReadFile(folder / (name + ".pz")),
                  file + (enabled ? "CATEGORY=ON\r\n" : "CATEGORY=OFF\r\n"))
            << "round " << round;
        auto read = LoadedCategory(folder, name);
        ASSERT_EQ(read->GetPhrases(), phrases) << "round " << round;
        ASSERT_EQ(read->Enabled(), enabled) << "round " << round;
    }
}

// A directory under the category's file name makes the category unreadable. A later save fails
// with CannotBeRead and leaves the directory in place.
TEST(CategoryBadFile, FolderNamedLikeACategoryIsNeverSavedOver) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "Odd.pz");
    auto category = LoadedCategory(folder, "Odd");
    EXPECT_TRUE(category->Unreadable());
    EXPECT_EQ(category->Count(), 0);
    category->SetPhrases({"Jaws"});
    EXPECT_FALSE(category->SavePhrases());
    EXPECT_EQ(category->LastSaveFailure().kind, Category::SaveFailure::Kind::CannotBeRead);
    EXPECT_TRUE(category->CategoryChanged());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Odd.pz"));
}

// Link.pz points to a file that does not exist. The load must not create the target, and the save
// must fail rather than write through the link or replace it.
TEST(CategoryBadFile, DanglingLinkIsNeitherFollowedNorReplaced) {
    TempFolder folder;
    ASSERT_EQ(symlink("nowhere.txt", (folder / "Link.pz").c_str()), 0);
    auto category = LoadedCategory(folder, "Link");
    EXPECT_EQ(category->Count(), 0);
    category->SetPhrases({"Jaws"});
    EXPECT_FALSE(category->SavePhrases());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Link.pz"));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere.txt"));
}

// A read that fails part way makes the whole file unreadable instead of giving a partial list, so
// a save cannot cut the file down to what was read.
TEST(CategoryBadFile, ReadErrorPartWayKeepsTheFileAsItIs) {
    TempFolder folder;
    const std::string content = "Jaws\r\nAlien\r\nCATEGORY=OFF\r\n";
    WriteFile(folder / "Films.pz", content);
    // Reads come one byte at a time; the tenth fails.
    auto category =
        LoadedCategory(folder, "Films", std::make_shared<FaultyFileSystem>(Step::Read, 10));
    EXPECT_TRUE(category->Unreadable());
    EXPECT_EQ(category->Count(), 0);
    category->SetPhrases({"only this"});
    EXPECT_FALSE(category->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), content);
}

// No SetFileName is called, so the file name comes from the name and would point one folder up.
// The save is refused, and no escaped.pz appears there.
TEST(CategoryBadFile, NameWithASlashNeverReachesOutsideTheFolder) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "inner");
    Category category(folder / "inner", nullptr);
    category.SetCategoryName("../escaped");
    category.LoadPhrases();
    category.SetPhrases({"Jaws"});
    EXPECT_FALSE(category.SavePhrases());
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped.pz"));
}
