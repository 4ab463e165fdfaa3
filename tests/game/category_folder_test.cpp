// The player's category folder: where it is, and its one filling at the first start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CategoryFolder.h"
#include "CategoryStartup.h"
#include "PosixFileSystem.h"
#include "ScopedEnv.h"
#include "faulty_file_system.h"
#include "library_support.h"

namespace fs = std::filesystem;
using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

// A program folder and a shipped folder with their files, and the player's folder to be made.
struct Folders {
    // Each Folders owns a fresh temporary tree, so each loop case below starts from nothing.
    TempFolder root;
    std::string program = root / "bin";
    std::string shipped = root / "shipped";
    // Two levels below root, so the tests can check data, the parent, for leftovers or for whether
    // it was made at all.
    std::string player = root / "data/gallowby";
    Folders() {
        fs::create_directories(program);
        fs::create_directories(shipped);
        // CRLF endings and a CATEGORY line; the tests compare bytes, so a copy that rewrote line
        // endings would fail.
        WriteFile(shipped + "/Animals.pz", "Cat\r\nCATEGORY=ON\r\n");
        WriteFile(shipped + "/Places.pz", "Paris\r\nCATEGORY=OFF\r\n");
    }
    // Returns FillAtFirstStart's message to the player; every test treats an empty string as a
    // fill with nothing to report.
    std::string Fill(std::shared_ptr<FileSystem> fileSystem = nullptr,
                     const std::string& language = "") const {
        return CategoryFolder::FillAtFirstStart(player, program, shipped, language,
                                                std::move(fileSystem));
    }
};

// The real file system, but the named files cannot be read (as a file of another user cannot:
// these tests may run as root, whom file permissions do not stop).
class UnreadableFiles : public PosixFileSystem {
public:
    explicit UnreadableFiles(std::vector<std::string> names) : names_(std::move(names)) {}
    FileResult<int> OpenForReading(const std::string& path) override {
        for (const auto& name : names_) {
            // Matching on "/" plus the name means MyAnimals.pz would not match Animals.pz; any
            // path that does not match is opened normally.
            if (path.ends_with("/" + name)) {
                return SystemError::Of(std::errc::permission_denied, path);
            }
        }
        return PosixFileSystem::OpenForReading(path);
    }

private:
    std::vector<std::string> names_;
};

// Makes `path` (a folder, or a link itself) look last changed `seconds` ago.
void Age(const std::string& path, int seconds) {
    const timespec then{::time(nullptr) - seconds, 0};
    // utimensat takes the access time and then the modification time; both are set to the same
    // moment.
    const timespec times[2] = {then, then};
    // AT_SYMLINK_NOFOLLOW ages a link itself and not its target, so .gallowby-fill-Link12 looks
    // old while elsewhere keeps its own time.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(CategoryFolderTest, IsGallowbyInTheXdgDataHome) {
    // The trailing slash does not appear in the expected result, so the folder is joined without a
    // doubled separator.
    ScopedEnv data("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(CategoryFolder::PlayerFolder(), "/srv/data/gallowby");
}

TEST(CategoryFolderTest, WithoutAnAbsoluteXdgDataHomeIsInTheHomesLocalShare) {
    ScopedEnv home("HOME", "/home/player");
    // Unset, empty and relative: each of the three must fall back to HOME's .local/share.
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
    // Only gallowby in data: the temporary folder the fill copied into has not been left beside
    // it.
    EXPECT_EQ(ListFolder(folders.root / "data"), (std::vector<std::string>{"gallowby"}));
    // The shipped files are only read.
    EXPECT_EQ(ListFolder(folders.shipped), (std::vector<std::string>{"Animals.pz", "Places.pz"}));
}

TEST(CategoryFolderTest, TakesTheProgramFoldersOwnCategoriesWhenItHoldsAny) {
    Folders folders;
    // Because the program folder holds .pz files, they are copied instead of the shipped ones, so
    // Places.pz is missing from the result.
    WriteFile(folders.program + "/Animals.pz", "Cat\r\nDog\r\nCATEGORY=ON\r\n");
    WriteFile(folders.program + "/Mine.pz", "Edited by me\r\nCATEGORY=ON\r\n");
    // The executable has no .pz extension and is not copied.
    WriteFile(folders.program + "/gallowby", "the executable");
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz", "Mine.pz"}));
    EXPECT_EQ(ReadFile(folders.player + "/Animals.pz"), "Cat\r\nDog\r\nCATEGORY=ON\r\n");
    // The program folder still holds Mine.pz, so its files are copied, not moved.
    EXPECT_EQ(ReadFile(folders.program + "/Mine.pz"), "Edited by me\r\nCATEGORY=ON\r\n");
}

// The libraries of other languages lie in subfolders of the shipped folder; the windows' language
// picks one, English when it ships none, and a portable copy's own files win over all of them.
TEST(CategoryFolderTest, AtTheFirstStartTakesTheLibraryOfTheWindowsLanguage) {
    using Names = std::vector<std::string>;
    // The literal is split because a hex escape consumes every hex digit after it and d is one;
    // unsplit, the escape would run into "dte".
    const std::string capitals = "Hauptst\xC3\xA4"
                                 "dte.pz"; // UTF-8, as the desktop names it
    const Names english{"Animals.pz", "Places.pz"};
    const struct {
        const char* language;
        bool portable;
        // Used below to find the folder whose files each copy must match byte for byte.
        const char* from; // the shipped subfolder filled from, or "bin" for the program folder
        Names filled;
    } cases[] = {
        {"de", false, "de", {capitals, "Tiere.pz"}},
        {"", false, "", english},
        {"en", false, "", english},
        {"it", false, "", english}, // no Italian library
        {"es", false, "", english}, // its folder holds no category file
        {"../shipped/de", false, "", english},
        {"de", true, "bin", {"Mine.pz"}},
    };
    // In the table, a language given as a path, a language with no subfolder, and a subfolder
    // without .pz files all end with English, and a portable program folder beats German.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.portable ? " portable" : ""));
        Folders folders;
        fs::create_directories(folders.shipped + "/de");
        fs::create_directories(folders.shipped + "/es");
        WriteFile(folders.shipped + "/de/Tiere.pz", "Katze\r\nCATEGORY=ON\r\n");
        WriteFile(folders.shipped + "/de/" + capitals, "Berlin\r\nCATEGORY=ON\r\n");
        // Split for the same reason as above: a is a hex digit and would extend the escape.
        WriteFile(folders.shipped + "/es/notas.txt", "no es una categor\xED"
                                                     "a");
        if (c.portable) {
            WriteFile(folders.program + "/Mine.pz", "Edited by me\r\nCATEGORY=ON\r\n");
        }
        EXPECT_EQ(folders.Fill(nullptr, c.language), "");
        EXPECT_EQ(ListFolder(folders.player), c.filled);
        const std::string from = std::string(c.from) == "bin" ? folders.program
                                 : *c.from == '\0'            ? folders.shipped
                                                              : folders.shipped + "/" + c.from;
        for (const std::string& name : c.filled) {
            EXPECT_EQ(ReadFile(folders.player + "/" + name), ReadFile(from + "/" + name)) << name;
        }
    }
}

// A player folder that already exists counts as filled, even with nothing in it.
TEST(CategoryFolderTest, AFolderThatIsThereIsNeverFilledAgainEvenWhenEmpty) {
    Folders folders;
    fs::create_directories(folders.player);
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_TRUE(ListFolder(folders.player).empty());

    WriteFile(folders.player + "/Animals.pz", "Mine\r\nCATEGORY=ON\r\n");
    // A second start leaves the player's own Animals.pz alone, even though a shipped file with
    // that name exists.
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz"}));
    EXPECT_EQ(ReadFile(folders.player + "/Animals.pz"), "Mine\r\nCATEGORY=ON\r\n");
}

TEST(CategoryFolderTest, AFolderThatCannotBeMadeIsNamedWithTheSystemsReason) {
    Folders folders;
    // Because data is a file, the player folder cannot be made under it, and the message carries
    // the system's reason.
    WriteFile(folders.root / "data", "a file where the folder's parent should be");
    EXPECT_EQ(folders.Fill(), "Cannot create " + CategoryStartup::Quoted(folders.player) +
                                  " (Not a directory): no puzzles to play.");
}

TEST(CategoryFolderTest, AParentThatCannotBeWrittenLeavesNothingBehindAndSaysWhy) {
    Folders folders;
    fs::create_directories(folders.root / "data");
    // The immutable attribute stops even root, unlike permissions, so this test does not depend on
    // which user runs it.
    testsupport::ImmutableFolder immutable(folders.root / "data");
    if (!immutable.Supported()) {
        GTEST_SKIP() << "chattr +i is not available here";
    }
    EXPECT_EQ(folders.Fill(), "Cannot create " + CategoryStartup::Quoted(folders.player) +
                                  " (Operation not permitted): no puzzles to play.");
    // Nothing was made in data, not even the temporary fill folder.
    EXPECT_TRUE(ListFolder(folders.root / "data").empty());
}

TEST(CategoryFolderTest, FillFoldersOfAKilledFirstStartAreRemovedAtTheNextStart) {
    // Leftovers must be cleared whether or not the player folder already exists.
    for (const bool madeBefore : {false, true}) {
        SCOPED_TRACE(madeBefore ? "the folder was made since" : "the folder is still to be made");
        Folders folders;
        const std::string data = folders.root / "data";
        // Killed part-way: the folder is no older than the kill, but nothing holds its lock.
        fs::create_directories(data + "/.gallowby-fill-Ab12Cd/deeper");
        WriteFile(data + "/.gallowby-fill-Ab12Cd/Animals.pz", "half a copy");
        WriteFile(data + "/.gallowby-fill-Ab12Cd/deeper/x", "");
        // Killed before its lock: only age tells.
        fs::create_directories(data + "/.gallowby-newfill-Old123");
        Age(data + "/.gallowby-newfill-Old123", 3600);
        // New123 was just made and may belong to a start that is still running, so it is kept.
        fs::create_directories(data + "/.gallowby-newfill-New123");
        // A fill running now in another copy of the game holds its folder locked, however old.
        fs::create_directories(data + "/.gallowby-fill-Live12");
        Age(data + "/.gallowby-fill-Live12", 3600);
        PosixFileSystem posix;
        // Holding this lock makes Live12 a fill that is still running; it has to survive even
        // though it is old.
        const auto live =
            posix.OpenLocked(data + "/.gallowby-fill-Live12", FileSystem::LockWait::DoNotWait,
                             FileSystem::LockTarget::Existing);
        ASSERT_TRUE(live);
        // Things that are not ours.
        fs::create_directories(data + "/.gallowby-fill-TooLongForOurs");
        Age(data + "/.gallowby-fill-TooLongForOurs", 3600);
        fs::create_directories(data + "/elsewhere");
        WriteFile(data + "/elsewhere/Keep.pz", "keep");
        // A link named like a leftover is kept, and the folder it points to stays intact: the
        // cleanup neither follows nor removes links.
        fs::create_symlink(data + "/elsewhere", data + "/.gallowby-fill-Link12");
        Age(data + "/.gallowby-fill-Link12", 3600);
        if (madeBefore) {
            fs::create_directories(folders.player);
        }

        EXPECT_EQ(folders.Fill(), "");
        // The lock is released only after Fill, so it is held for the whole of the cleanup.
        posix.Close(live.Value());
        // Only Ab12Cd and Old123 are gone from the listing.
        EXPECT_EQ(ListFolder(data),
                  (std::vector<std::string>{".gallowby-fill-Link12", ".gallowby-fill-Live12",
                                            ".gallowby-fill-TooLongForOurs",
                                            ".gallowby-newfill-New123", "elsewhere", "gallowby"}));
        EXPECT_EQ(ReadFile(data + "/elsewhere/Keep.pz"), "keep");
    }
}

TEST(CategoryFolderTest, AFillHoldsItsFolderLockedUntilItEnds) {
    // Another start that looks while the fill copies must find its folder locked.
    Folders folders;
    const std::string data = folders.root / "data";
    std::vector<std::string> seen;
    CategoryFolder::FillAtFirstStart(
        folders.player, folders.program, folders.shipped, "", nullptr,
        [&](std::size_t done, std::size_t) {
            // With done at 1, one file has been copied and the other has not, so the fill is
            // halfway.
            if (done != 1) {
                return;
            }
            PosixFileSystem posix;
            for (const auto& name : ListFolder(data)) {
                // OpenLocked succeeds only when no one else holds the lock, so a result that
                // converts to true means unlocked.
                const auto locked =
                    posix.OpenLocked(data + "/" + name, FileSystem::LockWait::DoNotWait,
                                     FileSystem::LockTarget::Existing);
                seen.push_back(name + (locked ? " unlocked" : " locked"));
                if (locked) {
                    posix.Close(locked.Value());
                }
            }
        });
    // Halfway through, data holds the fill folder alone; the player folder does not exist yet.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].starts_with(".gallowby-fill-")) << seen[0];
    EXPECT_TRUE(seen[0].ends_with(" locked")) << seen[0];
    // Once the fill is done, the temporary folder has been renamed into place or removed, leaving
    // gallowby alone.
    EXPECT_EQ(ListFolder(data), (std::vector<std::string>{"gallowby"}));
}

TEST(CategoryFolderTest, AFileThatCannotBeReadIsLeftOutAndNamedAndTheRestAreCopied) {
    Folders folders;
    WriteFile(folders.program + "/Animals.pz", "Cat\r\nCATEGORY=ON\r\n");
    WriteFile(folders.program + "/Locked.pz", "Secret\r\nCATEGORY=ON\r\n");
    WriteFile(folders.program + "/Mine.pz", "Edited by me\r\nCATEGORY=ON\r\n");
    const auto files = std::make_shared<UnreadableFiles>(std::vector<std::string>{"Locked.pz"});
    // A partial fill still succeeds with the readable files and names the one that was left out,
    // with its reason.
    EXPECT_EQ(folders.Fill(files), "Not every category file in " +
                                       CategoryStartup::Quoted(folders.program) +
                                       " could be copied: Locked.pz (Permission denied).");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz", "Mine.pz"}));
    EXPECT_EQ(ReadFile(folders.player + "/Mine.pz"), "Edited by me\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(ListFolder(folders.root / "data"), (std::vector<std::string>{"gallowby"}));
}

TEST(CategoryFolderTest, TellsHowFarTheFillHasComeFromBeforeTheFirstFileToTheLast) {
    Folders folders;
    WriteFile(folders.shipped + "/Cities.pz", "Oslo\r\nCATEGORY=ON\r\n");
    const auto files = std::make_shared<UnreadableFiles>(std::vector<std::string>{"Cities.pz"});
    std::vector<std::pair<std::size_t, std::size_t>> told;
    // Cities.pz makes three shipped files; the callback is told zero before the first copy and
    // once after each file.
    CategoryFolder::FillAtFirstStart(
        folders.player, folders.program, folders.shipped, "", files,
        [&](std::size_t done, std::size_t total) { told.emplace_back(done, total); });
    EXPECT_EQ(told,
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}))
        << "a file that cannot be read counts as done too";
}

TEST(CategoryFolderTest, WhenNoFileCanBeReadNoFolderIsMadeAndEachIsNamed) {
    Folders folders;
    const auto files =
        std::make_shared<UnreadableFiles>(std::vector<std::string>{"Animals.pz", "Places.pz"});
    // When nothing can be read, each file is named with its reason, separated by semicolons.
    EXPECT_EQ(folders.Fill(files),
              "No category file in " + CategoryStartup::Quoted(folders.shipped) +
                  " could be read: Animals.pz (Permission denied); Places.pz (Permission "
                  "denied). No puzzles to play.");
    EXPECT_TRUE(ListFolder(folders.root / "data").empty());
}

TEST(CategoryFolderTest, ABareExecutableFillsNothingKeepsNoFolderAndSaysWhereItLooked) {
    Folders folders;
    fs::remove_all(folders.shipped);
    WriteFile(folders.program + "/gallowby", "the executable alone");
    // Two starts in a row give the same message, so a failed start leaves nothing that would stop
    // a later one from looking again.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(folders.Fill(), "No category files were found beside the program in " +
                                      CategoryStartup::Quoted(folders.program) + " nor in " +
                                      CategoryStartup::Quoted(folders.shipped) +
                                      ": no puzzles to play.");
        EXPECT_FALSE(fs::exists(folders.root / "data")) << "not even the folder's parent is made";
    }
    // Once the files are there, the next start fills the folder.
    fs::create_directories(folders.shipped);
    WriteFile(folders.shipped + "/Animals.pz", "Cat\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(folders.Fill(), "");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz"}));
}

// A step of the fill that fails leaves no folder, neither in place nor half-filled beside it,
// and the player is told what the system said.
TEST(CategoryFolderTest, AFailedStepOfTheFillLeavesNothingAndSaysWhy) {
    const struct {
        Step step;
        int error;
    } kFaults[] = {{Step::Open, ENOSPC}, {Step::Write, EIO}, {Step::RenameExclusive, EPERM}};
    // Opening, writing and the exclusive rename each fail in turn with their errno, whose strerror
    // text must appear in the message.
    for (const auto& fault : kFaults) {
        Folders folders;
        EXPECT_EQ(folders.Fill(std::make_shared<FaultyFileSystem>(fault.step, 1, fault.error)),
                  "Cannot create " + CategoryStartup::Quoted(folders.player) + " (" +
                      std::strerror(fault.error) + "): no puzzles to play.")
            << static_cast<int>(fault.step);
        EXPECT_TRUE(ListFolder(folders.root / "data").empty()) << static_cast<int>(fault.step);
    }
    // A read that fails leaves the file out; when none is left, no folder is made either.
    Folders folders;
    // A failed read only leaves that file out, so the message is the one for unreadable files, not
    // the one for an uncreated folder.
    EXPECT_EQ(folders.Fill(std::make_shared<FaultyFileSystem>(Step::Read, 1, EACCES)),
              "No category file in " + CategoryStartup::Quoted(folders.shipped) +
                  " could be read: Animals.pz (Permission denied); Places.pz (Permission "
                  "denied). No puzzles to play.");
    EXPECT_TRUE(ListFolder(folders.root / "data").empty());
}

TEST(CategoryFolderTest, WithoutAnExclusiveRenameTheFolderIsStillMadeWhole) {
    Folders folders;
    // EINVAL from the exclusive rename means it is not supported here; the fill must still put the
    // whole folder in place.
    EXPECT_EQ(folders.Fill(std::make_shared<FaultyFileSystem>(Step::RenameExclusive, 1, EINVAL)),
              "");
    EXPECT_EQ(ListFolder(folders.player), (std::vector<std::string>{"Animals.pz", "Places.pz"}));
    EXPECT_EQ(ReadFile(folders.player + "/Animals.pz"), "Cat\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(ListFolder(folders.root / "data"), (std::vector<std::string>{"gallowby"}));
}

// Another start makes the (still empty) folder while this one fills its copy, on a file system
// without an exclusive rename: the folder stands as the other start made it.
TEST(CategoryFolderTest, WithoutAnExclusiveRenameAFolderMadeMeanwhileIsNeverReplaced) {
    Folders folders;
    // Simulates a second start that makes the player folder just before this fill renames its copy
    // onto it.
    class OtherStartMeanwhile : public FaultyFileSystem {
    public:
        explicit OtherStartMeanwhile(std::string folder)
            : FaultyFileSystem(Step::RenameExclusive, 1, EINVAL), folder_(std::move(folder)) {}
        FileResult<> RenameNoReplace(const std::string& from, const std::string& to) override {
            if (to == folder_) {
                // The folder is made before the parent's rename runs, so that rename meets an
                // existing, empty folder and must not replace it.
                fs::create_directory(folder_);
            }
            return FaultyFileSystem::RenameNoReplace(from, to);
        }

    private:
        std::string folder_;
    };
    EXPECT_EQ(folders.Fill(std::make_shared<OtherStartMeanwhile>(folders.player)), "");
    // The folder stays empty, as the rival start made it, and the temporary copy has been removed
    // from data.
    EXPECT_TRUE(ListFolder(folders.player).empty());
    EXPECT_EQ(ListFolder(folders.root / "data"), (std::vector<std::string>{"gallowby"}));
}

} // namespace
