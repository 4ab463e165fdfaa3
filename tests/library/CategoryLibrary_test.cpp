/*
 * Tests CategoryLibrary, the collection of categories kept in one folder with each category backed
 * by a .pz file there, using real files in a temporary folder. Most tests start from
 * CollectionTest's three files and check both the collection's names in order and what the folder
 * holds afterward, so each operation is seen to change memory and disk together or not at all.
 * Failures are checked by the ErrorNumber of the NumberedError thrown. FaultyFileSystem makes a
 * chosen step fail with a given errno to reach the error paths. A second library on the same
 * folder acts as another copy of the game when Refresh is tested.
 */
#include "CategoryLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "NumberedError.h"
#include "faulty_file_system.h"
#include "library_support.h"

using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using Phrases = std::vector<std::string>;
using Names = std::vector<std::string>;

namespace {

// Runs the action and returns the Number of the NumberedError it throws, or 0 when it returns
// normally; other exception types pass through and fail the test.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const NumberedError& e) {
        return e.Number();
    }
    return 0;
}

// Lists the category names in the library's iteration order, so one comparison checks both which
// categories are present and their positions.
Names NamesOf(const CategoryLibrary& categories) {
    Names names;
    for (const auto& category : categories) {
        names.push_back(category->CategoryName());
    }
    return names;
}

// Three categories A, B, C with one puzzle each; B is switched off.
class CollectionTest : public ::testing::Test {
protected:
    // The files exist before Add is called, so Add loads them rather than creating them, as
    // Item("C") giving {"c1"} shows; adding in the order A, B, C fixes positions 1 to 3.
    void SetUp() override {
        WriteFile(folder / "A.pz", "a1\r\nCATEGORY=ON\r\n");
        WriteFile(folder / "B.pz", "b1\r\nCATEGORY=OFF\r\n");
        WriteFile(folder / "C.pz", "c1\r\nCATEGORY=ON\r\n");
        for (const char* name : {"A", "B", "C"}) {
            categories.Add(std::string(name) + ".pz", name);
        }
    }

    // Declared before categories, so the folder exists when the library is built from its path,
    // and the folder is destroyed after the library.
    TempFolder folder;
    CategoryLibrary categories{folder.Path()};
};

} // namespace

// Item takes a 1-based position, so Item(2) is the second added, B. A lookup by name ignores
// letter case and returns the same shared object as the lookup by position.
TEST_F(CollectionTest, ItemFindsByPositionAndByNameInAnyCase) {
    EXPECT_EQ(categories.Count(), 3);
    EXPECT_EQ(categories.Item(2)->CategoryName(), "B");
    EXPECT_EQ(categories.Item("b"), categories.Item(2));
    EXPECT_EQ(categories.Item("C")->GetPhrases(), Phrases{"c1"});
    EXPECT_FALSE(categories.Item("B")->Enabled());
}

// Positions 0 and 4 lie just outside 1..3. Each failing call, including Rename by position, throws
// without changing the collection, as the final name list shows.
TEST_F(CollectionTest, LookupErrorsCarryTheirNumberAndText) {
    EXPECT_EQ(ErrorOf([&] { categories.Item(0); }), ErrorNumber::OutOfRange);
    EXPECT_EQ(ErrorOf([&] { categories.Item(4); }), ErrorNumber::OutOfRange);
    EXPECT_EQ(ErrorOf([&] { categories.Remove(4); }), ErrorNumber::OutOfRange);
    EXPECT_EQ(ErrorOf([&] { categories.Rename(-1, "X"); }), ErrorNumber::OutOfRange);
    EXPECT_EQ(ErrorOf([&] { categories.Remove("Nope"); }), ErrorNumber::NoSuchKey);
    try {
        categories.Item("Nope");
        FAIL() << "no error";
    } catch (const NumberedError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::NoSuchKey);
        EXPECT_STREQ(e.what(), "There is no item with the key Nope.");
    }
    EXPECT_EQ(NamesOf(categories), (Names{"A", "B", "C"}));
}

// A name that differs only in letter case counts as present, so the Add fails with
// KeyAlreadyPresent before any file is written.
TEST_F(CollectionTest, AddOfAPresentNameInOtherCaseFailsAndCreatesNoFile) {
    EXPECT_EQ(ErrorOf([&] { categories.Add("a.pz", "a"); }), ErrorNumber::KeyAlreadyPresent);
    EXPECT_EQ(categories.Count(), 3);
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"A.pz", "B.pz", "C.pz"}));
}

// Add accepts a full path as well as a bare name and keeps only the file's name. A missing file is
// written with the ON marker alone, and the new category is appended at position 4.
TEST_F(CollectionTest, AddOfANewNameCreatesAnEnabledEmptyCategoryAtTheEnd) {
    auto added = categories.Add(folder / "New.pz", "New");
    EXPECT_EQ(categories.Item(4), added);
    EXPECT_EQ(added->FileName(), "New.pz") << "a full path becomes the bare name";
    EXPECT_EQ(added->Count(), 0);
    EXPECT_TRUE(added->Enabled());
    EXPECT_EQ(ReadFile(folder / "New.pz"), "CATEGORY=ON\r\n");
}

// An empty name still yields a file called .pz and an item at position 4, but the empty name
// cannot be used to look it up.
TEST_F(CollectionTest, AddWithAnEmptyNameHasNoKey) {
    auto added = categories.Add("", "");
    EXPECT_EQ(added->FileName(), ".pz");
    EXPECT_EQ(categories.Item(4), added);
    EXPECT_EQ(ErrorOf([&] { categories.Item(""); }), ErrorNumber::NoSuchKey);
    EXPECT_TRUE(std::filesystem::exists(folder / ".pz"));
}

// Each bad name would either place the file outside the folder or cut its name at the NUL. Both
// Add and Rename refuse it with BadFileName, and the folder keeps exactly its three files.
TEST_F(CollectionTest, NameThatWouldLeaveTheFolderIsRefused) {
    for (const std::string& bad : Names{"../A", "sub/dir", std::string("nul\0x", 5)}) {
        EXPECT_EQ(ErrorOf([&] { categories.Add(bad + ".pz", bad); }), ErrorNumber::BadFileName);
        EXPECT_EQ(ErrorOf([&] { categories.Rename("A", bad); }), ErrorNumber::BadFileName);
    }
    EXPECT_EQ(NamesOf(categories), (Names{"A", "B", "C"}));
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"A.pz", "B.pz", "C.pz"}));
}

// Positions close up after a removal: B moves from position 2 to position 1.
TEST_F(CollectionTest, RemoveDropsTheCategoryAndItsFile) {
    categories.Remove("a");
    EXPECT_EQ(NamesOf(categories), (Names{"B", "C"}));
    EXPECT_EQ(categories.Item(1)->CategoryName(), "B");
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"B.pz", "C.pz"}));
}

// The category is dropped even though deleting its file fails, so the caller gets FileNotFound and
// a list without B.
TEST_F(CollectionTest, RemoveWhoseFileIsGoneStillDropsTheCategory) {
    std::filesystem::remove(folder / "B.pz");
    EXPECT_EQ(ErrorOf([&] { categories.Remove(2); }), ErrorNumber::FileNotFound);
    EXPECT_EQ(NamesOf(categories), (Names{"A", "C"}));
}

// The first unlink fails with EACCES. Remove must then throw PathAccessError whose text holds both
// the full path and the system's message for that errno, and it must keep both the entry and the
// file.
TEST_F(CollectionTest, RemoveThatCannotDeleteKeepsTheCategoryAndTellsTheFileAndReason) {
    CategoryLibrary other(folder.Path(),
                          std::make_shared<FaultyFileSystem>(Step::Unlink, 1, EACCES));
    other.Add("A.pz", "A");
    other.Add("B.pz", "B");
    try {
        other.Remove("B");
        ADD_FAILURE() << "a file that stays was reported deleted";
    } catch (const NumberedError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::PathAccessError);
        EXPECT_NE(std::string(e.what()).find(folder / "B.pz"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(std::strerror(EACCES)), std::string::npos);
    }
    EXPECT_EQ(NamesOf(other), (Names{"A", "B"}));
    EXPECT_EQ(ReadFile(folder / "B.pz"), "b1\r\nCATEGORY=OFF\r\n");
}

// Rename moves the file without rewriting it and appends a new category object that carries the
// old object's phrases from memory. An unsaved SetPhrases therefore survives, while the renamed
// file still holds a1.
TEST_F(CollectionTest, RenameMovesTheFileAndReaddsTheCategoryAtTheEndWithItsPuzzlesInMemory) {
    auto before = categories.Item("A");
    before->SetPhrases({"unsaved"});
    categories.Rename("a", "Alpha");
    EXPECT_EQ(NamesOf(categories), (Names{"B", "C", "Alpha"}));
    auto after = categories.Item("ALPHA");
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetPhrases(), Phrases{"unsaved"}) << "a rename loses no unsaved puzzle";
    EXPECT_EQ(ReadFile(folder / "Alpha.pz"), "a1\r\nCATEGORY=ON\r\n") << "the file is only renamed";
    EXPECT_TRUE(after->Enabled());
    EXPECT_EQ(after->FileName(), "Alpha.pz");
    EXPECT_EQ(ErrorOf([&] { categories.Item("A"); }), ErrorNumber::NoSuchKey);
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Alpha.pz", "B.pz", "C.pz"}));
}

// The flag as it stands in memory, which differs from the file's marker when its save failed.
TEST_F(CollectionTest, RenameKeepsTheEnabledFlagAsItStandsInMemory) {
    // Each round changes B's flag in memory only, renames B, checks that the flag and puzzles were
    // carried over, then renames back to B so the next round starts from the fixture.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "switched on, unsaved" : "off in the file and in memory");
        const std::string name = enabled ? "Gamma" : "Beta";
        categories.Item("B")->SetEnabled(enabled);
        categories.Rename("B", name);
        EXPECT_EQ(categories.Item(name)->Enabled(), enabled);
        EXPECT_EQ(categories.Item(name)->GetPhrases(), Phrases{"b1"});
        categories.Rename(name, "B");
    }
}

// A rename that changes only letter case is allowed even though both names share one key; like any
// rename, it moves the category to the end.
TEST_F(CollectionTest, RenameOnlyInLetterCaseWorks) {
    categories.Rename("A", "a");
    EXPECT_EQ(NamesOf(categories), (Names{"B", "C", "a"}));
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"B.pz", "C.pz", "a.pz"}));
}

// Renaming to the identical name leaves B at its position and does not rewrite its file.
TEST_F(CollectionTest, RenameToTheSameNameChangesNothing) {
    categories.Rename("B", "B");
    EXPECT_EQ(NamesOf(categories), (Names{"A", "B", "C"}));
    EXPECT_EQ(ReadFile(folder / "B.pz"), "b1\r\nCATEGORY=OFF\r\n");
}

// Taken.pz is on disk but not in the library, which gives FileAlreadyExists; C is in the library,
// which gives KeyAlreadyPresent. Both failures must keep the original object at position 1 and
// leave every file untouched.
TEST_F(CollectionTest, FailedRenameLeavesCollectionAndFilesAsTheyWere) {
    WriteFile(folder / "Taken.pz", "t1\r\nCATEGORY=ON\r\n");
    auto before = categories.Item("A");
    const struct {
        std::string newName;
        int error;
    } cases[] = {
        {"Taken", ErrorNumber::FileAlreadyExists}, // a file that is no category
        {"c", ErrorNumber::KeyAlreadyPresent},     // another category's name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { categories.Rename("A", c.newName); }), c.error) << c.newName;
        EXPECT_EQ(NamesOf(categories), (Names{"A", "B", "C"})) << c.newName;
        EXPECT_EQ(categories.Item(1), before) << "the same object stays, loaded as before";
        EXPECT_EQ(ReadFile(folder / "A.pz"), "a1\r\nCATEGORY=ON\r\n");
        EXPECT_EQ(ReadFile(folder / "Taken.pz"), "t1\r\nCATEGORY=ON\r\n");
        EXPECT_EQ(ReadFile(folder / "C.pz"), "c1\r\nCATEGORY=ON\r\n");
    }
}

// Only the first exclusive rename fails with EINVAL, forcing the link path once. B.pz exists but
// this library does not hold it, so the rename to B must fail instead of overwriting it, and a
// later rename must still succeed.
TEST_F(CollectionTest, RenameWithoutTheFlagFallsBackToLinkAndNeverReplaces) {
    // A file system without RENAME_NOREPLACE answers EINVAL; the link fallback must behave alike.
    CategoryLibrary other(folder.Path(),
                          std::make_shared<FaultyFileSystem>(Step::RenameExclusive, 1, EINVAL));
    other.Add("A.pz", "A");
    other.Add("C.pz", "C");
    EXPECT_EQ(ErrorOf([&] { other.Rename("A", "B"); }), ErrorNumber::FileAlreadyExists);
    EXPECT_EQ(ReadFile(folder / "B.pz"), "b1\r\nCATEGORY=OFF\r\n");
    EXPECT_EQ(ReadFile(folder / "A.pz"), "a1\r\nCATEGORY=ON\r\n");
    other.Rename("A", "Alpha");
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Alpha.pz", "B.pz", "C.pz"}));
    EXPECT_EQ(other.Item("Alpha")->GetPhrases(), Phrases{"a1"});
}

// A file is used by its name's bytes as found on disk, for every operation: a Windows-1252 name
// whose UTF-8 form would be longer than a file name may be, and one beside its UTF-8 twin.
namespace {

// One file name as its bytes stand on disk, plus an optional second file that the library must
// leave alone.
struct NameOnDisk {
    const char* what;
    std::string onDisk; // the file's name
    std::string twin;   // another file standing for the same name, "" for none
};

void PrintTo(const NameOnDisk& c, std::ostream* out) {
    *out << c.what;
}

class NamesAsFound : public ::testing::TestWithParam<NameOnDisk> {};

// The twin case catches any operation that rebuilds the path from the UTF-8 name: such an
// operation would read, save or delete the twin instead of the file.
const NameOnDisk kNamesOnDisk[] = {
    {"130 bytes 0xE9, 260 in UTF-8", std::string(130, '\xE9') + ".pz", ""},
    {"Windows-1252 beside its UTF-8 twin", "Cr\xEApes.pz", "Cr\xC3\xAApes.pz"},
};

} // namespace

// The category is added under its on-disk name with its displayed name. The load, a save that
// turns the marker OFF, and the removal must each touch only that file, leaving just the twin in
// the folder.
TEST_P(NamesAsFound, AreReadSavedAndDeletedByTheirOwnBytes) {
    const NameOnDisk& c = GetParam();
    TempFolder folder;
    WriteFile(folder / c.onDisk, "Jaws\r\nCATEGORY=ON\r\n");
    if (!c.twin.empty()) {
        WriteFile(folder / c.twin, "Twin\r\nCATEGORY=ON\r\n");
    }
    const std::string name = CategoryName::FromFileName(c.onDisk).Text();
    CategoryLibrary categories(folder.Path());
    const auto category = categories.Add(c.onDisk, name);
    EXPECT_FALSE(category->Unreadable()) << category->UnreadableReason();
    EXPECT_EQ(category->GetPhrases(), Phrases{"Jaws"});

    category->SetEnabled(false);
    EXPECT_TRUE(category->SavePhrases()) << category->LastSaveFailure().Reason();
    EXPECT_EQ(ReadFile(folder / c.onDisk), "Jaws\r\nCATEGORY=OFF\r\n");

    EXPECT_EQ(ErrorOf([&] { categories.Remove(name); }), 0);
    EXPECT_EQ(categories.Count(), 0);
    EXPECT_EQ(ListFolder(folder.Path()), c.twin.empty() ? Names{} : Names{c.twin})
        << "the twin is untouched";
}

INSTANTIATE_TEST_SUITE_P(Cases, NamesAsFound, ::testing::ValuesIn(kNamesOnDisk));

// A category's name is its file's name as the desktop shows it: 日本.pz is 日本, and a file named
// in Windows-1252 by an earlier version is read as such.
TEST(CategoryNameFromFile, IsTheFileNameAsTheDesktopShowsIt) {
    struct Case {
        std::string onDisk;
        const char* shown; // UTF-8
    };
    // The category name must come back in UTF-8 while FileName keeps the exact bytes. Valid UTF-8
    // is taken as it stands, even when its characters look like mis-decoded text, as the last case
    // shows.
    const Case cases[] = {
        {"\xE6\x97\xA5\xE6\x9C\xAC.pz", "\xE6\x97\xA5\xE6\x9C\xAC"}, // 日本
        {"Caf\xC3\xA9.pz", "Caf\xC3\xA9"},                           // Café in UTF-8
        {"Cr\xEApes.pz", "Cr\xC3\xAApes"},                           // Crêpes in Windows-1252
        {"\xC3\xA6\xE2\x80\x94\xC2\xA5\xC3\xA6\xC5\x93\xC2\xAC.pz",  // æ—¥æœ¬ typed
         "\xC3\xA6\xE2\x80\x94\xC2\xA5\xC3\xA6\xC5\x93\xC2\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        TempFolder folder;
        WriteFile(folder / c.onDisk, "Jaws\r\nCATEGORY=ON\r\n");
        CategoryLibrary categories(folder.Path());
        const auto category = categories.Add(c.onDisk, CategoryName::FromFileName(c.onDisk).Text());
        EXPECT_EQ(category->CategoryName(), c.shown);
        EXPECT_EQ(category->FileName(), c.onDisk);
    }
}

// Another copy of the game on the same folder adds, removes, changes and renames files; Refresh
// takes each in, except where the player has changes the game could not save yet.
TEST_F(CollectionTest, RefreshTakesInWhatAnotherCopyDidToTheFolder) {
    // other shares the folder: it adds D, renames A to Z and removes B. Then C is rewritten and E
    // is written directly. Odd.PZ is also written, but its upper-case extension keeps it out of
    // the results.
    CategoryLibrary other(folder.Path());
    for (const char* name : {"A", "B", "C"}) {
        other.Add(std::string(name) + ".pz", name);
    }
    other.Add("D.pz", "D");
    other.Rename("A", "Z");
    other.Remove("B");
    WriteFile(folder / "C.pz", "c1\r\nc2\r\nCATEGORY=ON\r\n");
    WriteFile(folder / "E.pz", "e1\r\nCATEGORY=ON\r\n");
    WriteFile(folder / "Odd.PZ", "x\r\n");

    // Here a rename is reported in three places: as the pair A to Z, with Z among the added names
    // and with A among the dropped names.
    const auto changes = categories.Refresh();

    EXPECT_EQ(changes.added, (Names{"D", "E", "Z"}));
    EXPECT_EQ(changes.dropped, (Names{"A", "B"}));
    EXPECT_EQ(changes.reread, Names{"C"});
    ASSERT_EQ(changes.renamed.size(), 1u);
    EXPECT_EQ(changes.renamed[0], std::make_pair(std::string("A"), std::string("Z")));
    EXPECT_EQ(NamesOf(categories), (Names{"C", "D", "E", "Z"}));
    EXPECT_EQ(categories.Item("C")->GetPhrases(), (Phrases{"c1", "c2"}));
    EXPECT_EQ(categories.Item("Z")->GetPhrases(), Phrases{"a1"});
    EXPECT_FALSE(categories.Refresh().Any()) << "a second look finds nothing new";
    // ReadFile gives <missing> for an absent file, so this line checks that Refresh did not
    // recreate B.pz.
    EXPECT_EQ(ReadFile(folder / "B.pz"), "<missing>") << "a dropped category makes no file";
}

// B and C both hold unsaved phrases. Refresh neither drops B, though its file is gone, nor rereads
// C, though its file changed, and it reports no change.
TEST_F(CollectionTest, RefreshKeepsACategoryWhoseChangesAreNotSavedYet) {
    categories.Item("B")->SetPhrases({"typed"});
    std::filesystem::remove(folder / "B.pz");
    WriteFile(folder / "C.pz", "changed elsewhere\r\nCATEGORY=ON\r\n");
    categories.Item("C")->SetPhrases({"typed too"});

    EXPECT_FALSE(categories.Refresh().Any());
    EXPECT_EQ(NamesOf(categories), (Names{"A", "B", "C"}));
    EXPECT_EQ(categories.Item("B")->GetPhrases(), Phrases{"typed"});
    EXPECT_EQ(categories.Item("C")->GetPhrases(), Phrases{"typed too"});
}
