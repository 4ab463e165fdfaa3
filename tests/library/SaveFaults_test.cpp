// A save that fails at any step must leave the old file whole and no temporary file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "CategoryLibrary.h"
#include "NumberedError.h"
#include "PosixFileSystem.h"
#include "SafeFiles.h"
#include "faulty_file_system.h"
#include "library_support.h"

using testsupport::ImmutableFolder;
using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using Names = std::vector<std::string>;

namespace {

// The file's content before every save, compared byte for byte afterwards to prove nothing touched
// it.
const std::string kOld = "Jaws\r\nAlien\r\nCATEGORY=ON\r\n";

// step is the file operation made to fail and nth which call of it fails: Write with 2 lets the
// first write through, as a disk filling part-way.
struct FaultCase {
    const char* what;
    Step step;
    int nth;
    bool newContentInPlace; // the failure came after the rename
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.what;
}

// The steps follow a save through a temporary file, to the rename over the old file, to the folder
// sync; only the last fails once the new content is in place.
const FaultCase kFaults[] = {
    {"cannot create the temporary file", Step::Open, 1, false},
    {"first write fails", Step::Write, 1, false},
    {"write fails part-way (disk full)", Step::Write, 2, false},
    {"flush to disk fails", Step::Sync, 1, false},
    {"close reports a deferred error", Step::Close, 1, false},
    {"rename over the old file fails", Step::Rename, 1, false},
    {"folder sync fails after the rename", Step::SyncFolder, 1, true},
};

class SaveFault : public ::testing::TestWithParam<FaultCase> {};

} // namespace

TEST_P(SaveFault, OldFileStaysWholeAndNoStrayFileIsLeft) {
    const FaultCase& c = GetParam();
    TempFolder folder;
    WriteFile(folder / "Films.pz", kOld);
    // Every failure reports ENOSPC, so the reason text must carry strerror(ENOSPC).
    auto fs = std::make_shared<FaultyFileSystem>(c.step, c.nth, ENOSPC);
    CategoryLibrary categories(folder.Path(), fs);
    auto films = categories.Add("Films.pz", "Films");
    // The new content is longer than kOld, so a partly written or partly replaced file could not
    // pass for the old one.
    films->SetPhrases({"A much longer puzzle than before", "Heat", "Ran"});

    EXPECT_FALSE(films->SavePhrases()) << "a failed save must not report success";
    EXPECT_GE(fs->calls, c.nth) << "the step under test was never reached";
    EXPECT_TRUE(films->CategoryChanged()) << "the next save must try again";
    const std::string now = ReadFile(folder / "Films.pz");
    const auto& failure = films->LastSaveFailure();
    // The player is told the file (or its folder) and what the system said.
    EXPECT_NE(failure.Reason().find(folder.Path()), std::string::npos) << failure.Reason();
    EXPECT_NE(failure.Reason().find(std::strerror(ENOSPC)), std::string::npos) << failure.Reason();
    if (c.newContentInPlace) {
        EXPECT_EQ(now, "A much longer puzzle than before\r\nHeat\r\nRan\r\nCATEGORY=ON\r\n");
        EXPECT_EQ(failure.kind, Category::SaveFailure::Kind::WrittenUnsynced);
        // The file is the game's own now: the next save is no change by another program.
        EXPECT_FALSE(films->ChangedOnDisk());
    } else {
        EXPECT_EQ(now, kOld);
        EXPECT_EQ(failure.kind, Category::SaveFailure::Kind::NotWritten);
    }
    // Whatever step failed, the temporary file is gone and only the category file remains.
    EXPECT_EQ(ListFolder(folder.Path()), Names{"Films.pz"});
}

// With both the write and the clean-up failing, the temporary file stays, and its name must appear
// in the failure reason so the player can find it.
TEST(SaveFaultCleanUp, ATemporaryFileThatCannotBeRemovedIsToldWithTheFailure) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", kOld);
    auto fs = std::make_shared<FaultyFileSystem>(Step::Write, 1, EIO);
    fs->AlsoFail(Step::Unlink); // as in a folder that takes new files but lets none go
    CategoryLibrary categories(folder.Path(), fs);
    auto films = categories.Add("Films.pz", "Films");
    films->SetPhrases({"Heat"});

    EXPECT_FALSE(films->SavePhrases());
    const auto names = ListFolder(folder.Path());
    ASSERT_EQ(names.size(), 2U);
    const std::string& leftover = names[0]; // the temporary name sorts before "Films.pz"
    EXPECT_TRUE(SafeFiles::IsTemporaryName(leftover)) << leftover;
    EXPECT_NE(films->LastSaveFailure().Reason().find(leftover), std::string::npos)
        << films->LastSaveFailure().Reason();
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kOld);
}

// All names but young get a time eleven minutes back; of them only stale has exactly the prefix,
// that twelve-character middle in lower case, and ".tmp", so only it goes, while the others differ
// by suffix, letter case, middle or prefix.
TEST(SaveFaultCleanUp, StaleTemporaryFilesOfTheGameAreRemovedAndNothingElse) {
    TempFolder folder;
    const std::string prefix = SafeFiles::kTempPrefix;
    const std::string stale = prefix + "0123456789ab.tmp";
    const std::string young = prefix + "ba9876543210.tmp";
    const Names others = {prefix + "0123456789ab.tmp.keep", prefix + "0123456789AB.tmp",
                          prefix + "notes.tmp", "Films.pz", "mine.tmp"};
    for (const auto& name : others) {
        WriteFile(folder / name, "x");
    }
    WriteFile(folder / stale, "x");
    WriteFile(folder / young, "x");
    // Eleven minutes is 660 seconds, past the 600-second age given below, so stale counts as old
    // while young keeps its fresh time.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(11);
    for (const auto& name : others) {
        std::filesystem::last_write_time(folder / name, old);
    }
    std::filesystem::last_write_time(folder / stale, old);

    const SafeFiles files(std::make_shared<PosixFileSystem>());
    EXPECT_TRUE(files.RemoveStaleTemporaries(folder.Path(), 600).empty());

    Names expected = others;
    expected.push_back(young); // a save in another copy may still be writing it
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ListFolder(folder.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(EachStep, SaveFault, ::testing::ValuesIn(kFaults));

// After a failed save, a rename carries the unsaved phrases and the switched-off state to the new
// name and still counts them as unsaved, while the file on disk is the old content under the new
// name.
TEST(SaveFaultThenRename, TheRenamedCategoryKeepsTheEditsItsFileDoesNotHaveYet) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", kOld);
    auto fs = std::make_shared<FaultyFileSystem>(Step::Write, 1, ENOSPC);
    CategoryLibrary categories(folder.Path(), fs);
    auto films = categories.Add("Films.pz", "Films");
    films->SetPhrases({"Heat", "Ran"});
    films->SetEnabled(false);
    ASSERT_FALSE(films->SavePhrases());

    categories.Rename("Films", "Movies"); // a rename needs no room on the disk

    auto movies = categories.Item("Movies");
    EXPECT_EQ(movies->GetPhrases(), (std::vector<std::string>{"Heat", "Ran"}));
    EXPECT_FALSE(movies->Enabled());
    EXPECT_TRUE(movies->CategoryChanged()) << "the next save must try again";
    EXPECT_EQ(ReadFile(folder / "Movies.pz"), kOld) << "the file itself is only renamed";
}

// Each step of creating a new file is failed in turn, in a fresh folder; every failure must throw
// PathAccessError, add no category and leave no file, temporary or final.
TEST(SaveFaultCreate, FailedCreationLeavesNoFileAndAddFails) {
    for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::RenameExclusive}) {
        TempFolder folder;
        auto fs = std::make_shared<FaultyFileSystem>(step, 1, EIO);
        CategoryLibrary categories(folder.Path(), fs);
        try {
            categories.Add("New.pz", "New");
            ADD_FAILURE() << "Add reported success without a file";
        } catch (const NumberedError& e) {
            EXPECT_EQ(e.Number(), ErrorNumber::PathAccessError);
        }
        EXPECT_EQ(categories.Count(), 0);
        EXPECT_TRUE(ListFolder(folder.Path()).empty()) << static_cast<int>(step);
    }
}

// Only regular files ending in lower-case ".pz" are listed, sorted by name; the save's ".tmp" file
// is left out silently, notes.pz.txt too, while a folder, a dangling link and an upper-case
// extension are reported with their reasons.
TEST(SaveFaultListing, TemporaryFilesOfAnInterruptedSaveAreNoCategories) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", kOld);
    WriteFile(folder / (std::string(SafeFiles::kTempPrefix) + "0123456789ab.tmp"), "x");
    // A category may have any name: only the save's own temporary names are no category.
    WriteFile(folder / (std::string(SafeFiles::kTempPrefix) + "a.pz"), "x");
    WriteFile(folder / "Songs.PZ", "x");
    WriteFile(folder / "notes.pz.txt", "x");
    std::filesystem::create_directory(folder / "Folder.pz");
    // The link's target does not exist, so it dangles.
    ASSERT_EQ(symlink("missing", (folder / "Dangling.pz").c_str()), 0);
    PosixFileSystem fs;
    std::vector<CategoryLibrary::SkippedFile> skipped;
    EXPECT_EQ(CategoryLibrary::ListCategoryFiles(fs, folder.Path(), &skipped).Value(),
              (Names{std::string(SafeFiles::kTempPrefix) + "a.pz", "Films.pz"}));
    // An upper-case ".PZ" is no category either, but the player may take it for one: it is named.
    using Why = CategoryLibrary::SkippedFile::Why;
    EXPECT_EQ(skipped,
              (std::vector<CategoryLibrary::SkippedFile>{{"Dangling.pz", Why::NotAFile},
                                                         {"Folder.pz", Why::NotAFile},
                                                         {"Songs.PZ", Why::ExtensionInOtherCase}}));
}

namespace {} // namespace

// The folder is made immutable only after both files are read, so loading works but every save,
// rename, remove and add must fail and leave both files and the listing as they were.
TEST(SaveFaultReadOnlyFolder, EverySaveReportsFailureAndNoFileChanges) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", kOld);
    WriteFile(folder / "Songs.pz", "Yesterday\r\nCATEGORY=OFF\r\n");
    CategoryLibrary categories(folder.Path());
    categories.Add("Films.pz", "Films");
    categories.Add("Songs.pz", "Songs");

    ImmutableFolder immutable(folder.Path());
    if (!immutable.Supported()) {
        GTEST_SKIP() << "chattr +i is not available here (needs root and ext4, tmpfs or similar)";
    }
    // Each category gets a pending change so each save really tries to write.
    categories.Item("Films")->SetPhrases({"Heat"});
    categories.Item("Songs")->SetEnabled(true);
    for (const auto& category : categories) {
        EXPECT_FALSE(category->SavePhrases()) << category->CategoryName();
    }
    EXPECT_THROW(categories.Rename("Films", "Movies"), NumberedError);
    EXPECT_THROW(categories.Remove("Songs"), NumberedError);
    EXPECT_THROW(categories.Add("New.pz", "New"), NumberedError) << "New is not even created";
    EXPECT_EQ(categories.Count(), 2);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kOld);
    EXPECT_EQ(ReadFile(folder / "Songs.pz"), "Yesterday\r\nCATEGORY=OFF\r\n");
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Films.pz", "Songs.pz"}));
}
