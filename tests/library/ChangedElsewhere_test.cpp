// Another copy of the game, a text editor or a sync tool may change a category file while the game
// runs: no save, rename or delete may then throw that work away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "CategoryLibrary.h"
#include "NumberedError.h"
#include "library_support.h"

using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using Phrases = std::vector<std::string>;
using Names = std::vector<std::string>;
using Kind = Category::SaveFailure::Kind;

namespace {

// The file every test starts from holds two puzzles, one per line with CRLF ends, and a last line
// CATEGORY=ON; SetEnabled(false) turns that line into CATEGORY=OFF, as the expected files below
// show.
const std::string kOurs = "Jaws\r\nAlien\r\nCATEGORY=ON\r\n";

// Writes `content` over the file and gives it back the modification time it had, so that only the
// bytes tell the change.
void RewriteKeepingTime(const std::string& path, const std::string& content) {
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    WriteFile(path, content);
    // utimensat takes the access time first and the modification time second, each in nanoseconds,
    // so the rewritten file keeps both times exactly. Because ASSERT_EQ sits inside a void helper,
    // a failure returns only from this helper, not from the calling test.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Describes one thing another program does to Films.pz while the game holds unsaved work, and the
// state the test expects afterwards.
struct OtherProgram {
    const char* what;
    void (*change)(const std::string& path);
    std::string left; // the file as the other program leaves it; "<missing>" when removed
    Phrases phrases;  // what the category holds when read again
    Kind refusal;     // why the save is refused
};

// Lets googletest name each parameter case by its description in its output, instead of printing
// the struct's bytes.
void PrintTo(const OtherProgram& c, std::ostream* out) {
    *out << c.what;
}

// The second case swaps "Alien" for "AlieN": the size stays the same and RewriteKeepingTime
// restores the old times, so only the bytes differ.
const OtherProgram kChanges[] = {
    {"adds a puzzle",
     [](const std::string& path) { WriteFile(path, "Jaws\r\nAlien\r\nHeat\r\nCATEGORY=ON\r\n"); },
     "Jaws\r\nAlien\r\nHeat\r\nCATEGORY=ON\r\n",
     {"Jaws", "Alien", "Heat"},
     Kind::ChangedElsewhere},
    {"changes one letter within the same second and size",
     [](const std::string& path) { RewriteKeepingTime(path, "Jaws\r\nAlieN\r\nCATEGORY=ON\r\n"); },
     "Jaws\r\nAlieN\r\nCATEGORY=ON\r\n",
     {"Jaws", "AlieN"},
     Kind::ChangedElsewhere},
    {"deletes the file",
     [](const std::string& path) { std::filesystem::remove(path); },
     "<missing>",
     {},
     Kind::Removed},
};

// Each test gets a fresh folder holding Films and Songs, both added to the library. Songs is never
// touched, so it is the one file certain to stay.
class ChangedElsewhere : public ::testing::TestWithParam<OtherProgram> {
protected:
    void SetUp() override {
        WriteFile(folder / "Films.pz", kOurs);
        WriteFile(folder / "Songs.pz", "Help\r\nCATEGORY=ON\r\n");
        categories.Add("Films.pz", "Films");
        categories.Add("Songs.pz", "Songs");
    }
    TempFolder folder;
    // Members are built in declaration order, so folder exists before categories asks for its
    // path.
    CategoryLibrary categories{folder.Path()};
};

} // namespace

TEST_P(ChangedElsewhere, ASaveIsRefusedTheFileStaysAndTheCategoryShowsTheFile) {
    const OtherProgram& c = GetParam();
    auto films = categories.Item("Films");
    // The game's edit comes before the other program's change, so a save would overwrite the other
    // program's work.
    films->SetPhrases({"Ran"});
    c.change(folder / "Films.pz");

    EXPECT_FALSE(films->SavePhrases());
    EXPECT_EQ(films->LastSaveFailure().kind, c.refusal);
    EXPECT_EQ(films->LastSaveFailure().error.path, folder / "Films.pz");
    EXPECT_EQ(ReadFile(folder / "Films.pz"), c.left);
    // After a refused save the category holds what is in the file and drops "Ran"; CategoryChanged
    // being false shows no edit is still pending.
    EXPECT_EQ(films->GetPhrases(), c.phrases) << "the category is read again from the file";
    EXPECT_FALSE(films->CategoryChanged());
    // The folder holds Songs.pz, plus Films.pz unless it was deleted; a third entry would be a
    // temporary file left behind by the refused save.
    EXPECT_EQ(ListFolder(folder.Path()).size(), c.left == "<missing>" ? 1U : 2U)
        << "no temporary file is left";

    // What the game read again is its own now: the next edit saves normally. A removed file
    // stays removed: a save never brings it back holding only what the game has left.
    films->SetPhrases({"Ran"});
    // Changing the mark as well makes the saved file end in CATEGORY=OFF, which proves the whole
    // file was written again.
    films->SetEnabled(false);
    if (c.refusal == Kind::Removed) {
        EXPECT_FALSE(films->SavePhrases());
        EXPECT_EQ(films->LastSaveFailure().kind, Kind::Removed);
        EXPECT_EQ(ReadFile(folder / "Films.pz"), "<missing>");
    } else {
        EXPECT_TRUE(films->SavePhrases());
        EXPECT_EQ(ReadFile(folder / "Films.pz"), "Ran\r\nCATEGORY=OFF\r\n");
    }
}

// After the file is removed, only SaveAsNewFile writes it again. The file it makes counts as the
// game's own, so later saves succeed; a second SaveAsNewFile while a file exists is refused and
// leaves the file as it was.
TEST(ChangedElsewhereRemoved, KeepingThePuzzlesMakesANewFileButNeverReplacesOne) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", kOurs);
    CategoryLibrary categories(folder.Path());
    auto films = categories.Add("Films.pz", "Films");
    std::filesystem::remove(folder / "Films.pz");
    films->SetPhrases({"Jaws", "Ran"});
    ASSERT_FALSE(films->SavePhrases());

    // The refused save read the category again from the now-missing file and emptied it, so the
    // edit must be made again.
    films->SetPhrases({"Jaws", "Ran"});
    EXPECT_TRUE(films->SaveAsNewFile());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "Jaws\r\nRan\r\nCATEGORY=ON\r\n");
    EXPECT_FALSE(films->Missing());
    films->SetEnabled(false);
    EXPECT_TRUE(films->SavePhrases()) << "the new file is the game's own";

    films->SetPhrases({"Heat"});
    EXPECT_FALSE(films->SaveAsNewFile()) << "a file is there";
    EXPECT_EQ(films->LastSaveFailure().kind, Kind::ChangedElsewhere);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "Jaws\r\nRan\r\nCATEGORY=OFF\r\n");
}

// A touch, a backup program or a copy that keeps the bytes gives the file a new time only; that
// is no change, and nothing the player does may be refused for it.
TEST(ChangedElsewhereTouch, ANewTimeAloneRefusesNoSaveRenameOrDelete) {
    // One player action, run on a library whose file has only a new modification time, with the
    // contents expected in both files afterwards.
    struct Operation {
        const char* name;
        void (*run)(CategoryLibrary& categories);
        const char* films;  // Films.pz afterwards
        const char* movies; // Movies.pz afterwards
    };
    const Operation operations[] = {
        {"save",
         [](CategoryLibrary& categories) {
             auto films = categories.Item("Films");
             films->SetPhrases({"Jaws", "Alien", "TYPED WORK TWO"});
             EXPECT_TRUE(films->SavePhrases()) << films->LastSaveFailure().Reason();
         },
         "Jaws\r\nAlien\r\nTYPED WORK TWO\r\nCATEGORY=ON\r\n", "<missing>"},
        {"rename", [](CategoryLibrary& categories) { categories.Rename("Films", "Movies"); },
         "<missing>", "Jaws\r\nAlien\r\nCATEGORY=ON\r\n"},
        {"delete", [](CategoryLibrary& categories) { categories.Remove("Films"); }, "<missing>",
         "<missing>"},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        TempFolder folder;
        WriteFile(folder / "Films.pz", kOurs);
        CategoryLibrary categories(folder.Path());
        categories.Add("Films.pz", "Films");
        const std::string path = folder / "Films.pz";
        // UTIME_OMIT leaves the access time alone; the modification time moves 30 seconds past now
        // with zero nanoseconds, and the bytes stay the same.
        const timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 30, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);

        // Rename and delete report a refusal by throwing NumberedError, as the parameterized tests
        // below show, so no throw here means nothing was refused.
        EXPECT_NO_THROW(operation.run(categories));
        EXPECT_EQ(ReadFile(folder / "Films.pz"), operation.films);
        EXPECT_EQ(ReadFile(folder / "Movies.pz"), operation.movies);
    }
}

TEST_P(ChangedElsewhere, DeleteIsRefusedAndTheFileStays) {
    const OtherProgram& c = GetParam();
    c.change(folder / "Films.pz");
    // error stays 0 when Remove does not throw, so a delete that went through on a changed file
    // fails the checks below.
    int error = 0;
    try {
        categories.Remove("Films");
    } catch (const NumberedError& e) {
        error = e.Number();
    }
    EXPECT_EQ(ReadFile(folder / "Films.pz"), c.left);
    if (c.left == "<missing>") {
        // What the player asked for has happened already.
        EXPECT_EQ(error, ErrorNumber::FileNotFound);
        // With its file gone, Films leaves the library and only Songs remains.
        EXPECT_EQ(categories.Count(), 1);
    } else {
        EXPECT_EQ(error, ErrorNumber::ChangedElsewhere);
        EXPECT_EQ(categories.Item("Films")->GetPhrases(), c.phrases);
    }
}

// As for delete: the rename must leave Films.pz where it is, create no Movies.pz, and either drop
// the category or read the file again.
TEST_P(ChangedElsewhere, RenameIsRefusedAndTheFileKeepsItsName) {
    const OtherProgram& c = GetParam();
    c.change(folder / "Films.pz");
    int error = 0;
    try {
        categories.Rename("Films", "Movies");
    } catch (const NumberedError& e) {
        error = e.Number();
    }
    EXPECT_EQ(ReadFile(folder / "Films.pz"), c.left);
    EXPECT_EQ(ReadFile(folder / "Movies.pz"), "<missing>");
    if (c.left == "<missing>") {
        EXPECT_EQ(error, ErrorNumber::FileNotFound);
        EXPECT_EQ(categories.Count(), 1) << "a category without a file leaves the lists";
    } else {
        EXPECT_EQ(error, ErrorNumber::ChangedElsewhere);
        EXPECT_EQ(categories.Item("Films")->GetPhrases(), c.phrases);
    }
}

// Runs each TEST_P above once for every entry in kChanges, three times in all.
INSTANTIATE_TEST_SUITE_P(OtherPrograms, ChangedElsewhere, ::testing::ValuesIn(kChanges));

// Two libraries on one folder each remember the file as they read it. When first saves, the file
// no longer matches what second read, so second's save is refused and second reads the file again,
// getting three puzzles.
TEST(ChangedElsewhereTwoCopies, EachCopysSavesKeepTheOthersWork) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", kOurs);
    CategoryLibrary first(folder.Path());
    CategoryLibrary second(folder.Path());
    first.Add("Films.pz", "Films");
    second.Add("Films.pz", "Films");

    first.Item("Films")->SetPhrases({"Jaws", "Alien", "Heat"});
    ASSERT_TRUE(first.Item("Films")->SavePhrases());
    second.Item("Films")->SetEnabled(false);
    EXPECT_FALSE(second.Item("Films")->SavePhrases()) << "the first copy's puzzle would be lost";
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "Jaws\r\nAlien\r\nHeat\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(second.Item("Films")->Count(), 3);

    // The game's own saves in a row are no change by another program.
    first.Item("Films")->SetPhrases({"Heat"});
    EXPECT_TRUE(first.Item("Films")->SavePhrases());
    first.Item("Films")->SetEnabled(false);
    EXPECT_TRUE(first.Item("Films")->SavePhrases());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "Heat\r\nCATEGORY=OFF\r\n");
}

TEST(ChangedElsewhereNewFile, AFileThatAppearedUnderANewCategorysNameIsNotReplaced) {
    TempFolder folder;
    // A Category built directly with a null second argument has never read any file, so a file
    // that shows up under its name is not its own: the save is refused and the category takes the
    // file's contents.
    Category category(folder.Path(), nullptr);
    category.SetCategoryName("Films");
    category.SetPhrases({"Jaws"});
    WriteFile(folder / "Films.pz", "Alien\r\nCATEGORY=ON\r\n");
    EXPECT_FALSE(category.SavePhrases()) << "the game never read that file";
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "Alien\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(category.GetPhrases(), Phrases{"Alien"});
}

TEST(ChangedElsewhereLargeFile, AOneLetterChangeWithinTheSameSecondAndSizeIsSeen) {
    // Large files are hashed only when compared or replaced, not as they are read.
    std::string content;
    // Lines run "Puzzle 0" to "Puzzle 19999", about 250 KB in all, large enough to count as a
    // large file.
    for (int i = 0; i < 20000; ++i) {
        content += "Puzzle " + std::to_string(i) + "\r\n";
    }
    std::string changed = content;
    // Index 7 is the '0' in the first line "Puzzle 0", so 'X' replaces it and the size stays the
    // same.
    changed[7] = 'X';
    // Both kinds of pending edit must be refused: changed puzzles, and a changed CATEGORY mark
    // alone.
    for (const bool editPuzzles : {false, true}) {
        SCOPED_TRACE(editPuzzles ? "puzzles edited" : "mark changed");
        TempFolder folder;
        WriteFile(folder / "Big.pz", content + "CATEGORY=ON\r\n");
        CategoryLibrary categories(folder.Path());
        auto big = categories.Add("Big.pz", "Big");
        if (editPuzzles) {
            big->SetPhrases({"Heat"});
        } else {
            big->SetEnabled(false);
        }
        RewriteKeepingTime(folder / "Big.pz", changed + "CATEGORY=ON\r\n");
        EXPECT_FALSE(big->SavePhrases());
        EXPECT_EQ(big->LastSaveFailure().kind, Kind::ChangedElsewhere);
        EXPECT_EQ(ReadFile(folder / "Big.pz"), changed + "CATEGORY=ON\r\n");
    }
}
