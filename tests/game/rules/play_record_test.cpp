// The player's record: what a round adds to it, its text form and what a damaged text is, and how
// the store keeps it on disk, sets a damaged or unreadable file aside and never overwrites one it
// could not set aside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayRecord.h"
#include "PlayRecordKeeper.h"
#include "PlayRecordStore.h"
#include "faulty_file_system.h"
#include "library_support.h"

// Failures show the record as its file would hold it.
void PrintTo(const PlayRecord& record, std::ostream* out) {
    *out << record.ToText();
}

namespace {

using Outcome = PlayRecord::Outcome;
using Kind = PlayRecordStore::Report::Kind;

// Five rounds over three categories, used by later tests as a known record they compare whole. The
// third argument marks a solved round (only the 1200 round sets it), so the expected counts are 5
// played, 3 won (two Movies, one Cities), 1 lost, 1 solved and a best total of 1200. The given-up
// Sports round adds to played and to its category's rounds but to neither won nor lost.
PlayRecord SomeRounds() {
    PlayRecord record;
    record.CountRound("Movies", Outcome::Won, false, 350);
    record.CountRound("Movies", Outcome::Won, true, 1200);
    record.CountRound("Sports", Outcome::Lost, false, 800);
    record.CountRound("Sports", Outcome::GivenUp, false, 650);
    record.CountRound("Cities", Outcome::Won, false, 900);
    return record;
}

// The streak trace: two Movies wins give 2, the Sports loss resets it, and the final Cities win
// leaves the current streak at 1.
TEST(PlayRecord, CountsRoundsStreaksAndTheBestTotal) {
    const PlayRecord record = SomeRounds();
    EXPECT_EQ(record.Played(), 5u);
    EXPECT_EQ(record.Won(), 3u);
    EXPECT_EQ(record.Lost(), 1u);
    EXPECT_EQ(record.Solved(), 1u);
    EXPECT_EQ(record.BestTotal(), 1200);
    // Won, won, lost: the loss ends the first streak; giving up does not continue one.
    EXPECT_EQ(record.LongestStreak(), 2u);
    EXPECT_EQ(record.CurrentStreak(), 1u);
    // Each category holds {rounds, wins}: Sports has 2 rounds and 0 wins because its loss and its
    // given-up round are both rounds.
    const std::map<std::string, PlayRecord::CategoryCounts> expected = {
        {"Cities", {1, 1}}, {"Movies", {2, 2}}, {"Sports", {2, 0}}};
    EXPECT_EQ(record.Categories(), expected);
}

// With no rounds there is no best total at all, so the first round's total becomes the best even
// when it is below zero.
TEST(PlayRecord, BestTotalMayBeNegativeAndOnlyRises) {
    PlayRecord record;
    EXPECT_EQ(record.BestTotal(), std::nullopt);
    record.CountRound("Movies", Outcome::Lost, false, -200);
    EXPECT_EQ(record.BestTotal(), -200);
    record.CountRound("Movies", Outcome::Lost, false, -400);
    EXPECT_EQ(record.BestTotal(), -200);
}

// The record compares by value, so a round trip must restore every count, the best total and each
// category name byte for byte.
TEST(PlayRecord, ReadsBackWhatItWrites) {
    PlayRecord record = SomeRounds();
    // Names are text: spaces, the escape character, control characters and accented letters.
    record.CountRound("Songs 100% \xC3\xA9t\xC3\xA9 \x01\n%41", Outcome::Won, false, 0);
    const auto back = PlayRecord::FromText(record.ToText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
    EXPECT_EQ(PlayRecord::FromText(PlayRecord().ToText()), PlayRecord());
}

TEST(PlayRecord, ANameSavedInWindows1252ByAnEarlierVersionReadsAsItsText) {
    // A category line is appended to the empty record's valid text. Its name holds a lone high
    // byte that is not valid UTF-8, and the reader replaces it with a two-byte UTF-8 sequence
    // instead of rejecting the line.
    const auto record = PlayRecord::FromText(PlayRecord().ToText() + "category 3 1 Caf\xE9\n");
    ASSERT_TRUE(record.has_value());
    ASSERT_EQ(record->Categories().size(), 1u);
    // The first number on a category line is its round count (3 here) and the second its win
    // count.
    EXPECT_EQ(record->Categories().begin()->first, "Caf\xC3\xA9");
    EXPECT_EQ(record->Categories().begin()->second.rounds, 3u);
}

TEST(PlayRecord, CountsStopAtTheirLargestValue) {
    // This is the largest 64-bit unsigned value, as the checks against UINT64_MAX below show. The
    // streak already equals the longest streak, so one more win pushes both.
    const std::string max = "18446744073709551615";
    auto record = PlayRecord::FromText("gallowby-record 1\nplayed " + max + "\nwon " + max +
                                       "\nlost 0\nsolved 0\nstreak " + max + "\nlongest-streak " +
                                       max + "\ncategory " + max + " " + max + " Movies\n");
    ASSERT_TRUE(record.has_value());
    // A won, solved round on top of the largest counts must leave them at that value rather than
    // wrapping them to zero. Solved starts at 0, so it can still rise to 1 without breaking the
    // rule that solved never exceeds won.
    record->CountRound("Movies", Outcome::Won, true, 0);
    EXPECT_EQ(record->Played(), UINT64_MAX);
    EXPECT_EQ(record->LongestStreak(), UINT64_MAX);
    EXPECT_EQ(record->Categories().at("Movies").wins, UINT64_MAX);
}

TEST(PlayRecord, RejectsDamagedTexts) {
    const std::string head = "gallowby-record 1\n";
    // These counts keep every rule the reader checks: won plus lost is at most played (2 + 1 = 3),
    // solved is at most won, and the streak is at most the longest streak. The next line proves
    // that this base is accepted, so each damaged case below fails for its own single fault.
    const std::string counts = "played 3\nwon 2\nlost 1\nsolved 1\nstreak 1\nlongest-streak 2\n";
    ASSERT_TRUE(PlayRecord::FromText(head + counts + "category 3 2 Movies\n").has_value());
    // "cut off" drops the last four characters, which ends the text inside the last key. "too
    // large" is one above the largest 64-bit value. "an escaped plain byte" is refused because a
    // byte that needs no escape must not be written as one.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty", ""},
        {"binary", std::string("\x00\x01\xff\xfe", 4)},
        {"another format", "gallowby-record 2\n" + counts},
        {"cut off", head + counts.substr(0, counts.size() - 4)},
        {"no final newline", head + counts + "category 1 1 Movies"},
        {"a count missing", head + "played 3\nwon 2\nlost 1\nsolved 1\nstreak 1\n"},
        {"a count twice", head + counts + "won 2\n"},
        {"an unknown key", head + counts + "colour 3\n"},
        {"negative", head + "played -3\nwon 0\nlost 0\nsolved 0\nstreak 0\nlongest-streak 0\n"},
        {"a plus sign", head + "played +3\nwon 2\nlost 1\nsolved 1\nstreak 1\nlongest-streak 2\n"},
        {"too large", head + "played 18446744073709551616\nwon 0\nlost 0\nsolved 0\nstreak "
                             "0\nlongest-streak 0\n"},
        {"not a number", head + "played 3x\nwon 2\nlost 1\nsolved 1\nstreak 1\nlongest-streak 2\n"},
        {"won and lost above played", head + "played 2\nwon 2\nlost 1\nsolved 1\nstreak "
                                             "1\nlongest-streak 2\n"},
        {"solved above won", head + "played 3\nwon 1\nlost 1\nsolved 2\nstreak 1\nlongest-streak "
                                    "1\n"},
        {"streak above longest", head + "played 3\nwon 2\nlost 1\nsolved 1\nstreak "
                                        "2\nlongest-streak 1\n"},
        {"wins above rounds", head + counts + "category 1 2 Movies\n"},
        {"a category twice", head + counts + "category 1 1 Movies\ncategory 1 0 Movies\n"},
        {"a bad escape", head + counts + "category 1 1 Mo%4\n"},
        {"an escaped plain byte", head + counts + "category 1 1 %41\n"},
        {"a raw control byte", head + counts + "category 1 1 Mo\tvies\n"},
        {"a best total that is not a number", head + counts + "best-total high\n"},
    };
    // The label goes with each failure, so a case that parses names itself.
    for (const auto& [what, text] : damaged) {
        EXPECT_EQ(PlayRecord::FromText(text), std::nullopt) << what;
    }
}

// The store's folder is two levels below the temporary folder, and neither level exists until a
// store or Damage makes it.
class PlayRecordStoreTest : public ::testing::Test {
protected:
    std::string Folder() const { return temp / "state/gallowby"; }
    std::string FilePath() const { return Folder() + "/statistics"; }
    // Both mkdir results are ignored, so Damage also works when the folders already exist, as on
    // its second call in one test.
    void Damage(const std::string& bytes) {
        ::mkdir((temp / "state").c_str(), 0700);
        ::mkdir(Folder().c_str(), 0700);
        testsupport::WriteFile(FilePath(), bytes);
    }

    testsupport::TempFolder temp;
    // Every store built from the fixture shares this real POSIX file system. Tests that inject
    // faults pass their own FaultyFileSystem instead.
    std::shared_ptr<FileSystem> files = std::make_shared<PosixFileSystem>();
    // Load fills this report by reference, and each test reuses it between loads.
    PlayRecordStore::Report report;
};

// A missing file is not damage: the first load returns an empty record and reports nothing. The
// second store, built fresh, must read back exactly what the first one saved.
TEST_F(PlayRecordStoreTest, SurvivesARestartAndMakesItsFolder) {
    PlayRecordStore first(files, Folder());
    EXPECT_EQ(first.Load(report), PlayRecord());
    EXPECT_EQ(report.kind, Kind::None);
    EXPECT_EQ(first.Save(SomeRounds()).kind, Kind::None);

    PlayRecordStore second(files, Folder());
    EXPECT_EQ(second.Load(report), SomeRounds());
    EXPECT_EQ(report.kind, Kind::None);
    // Masking with 0777 drops the file-type bits, so only the permission bits the store gave its
    // new folder are compared.
    struct stat st {};
    ASSERT_EQ(::stat(Folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The damaged bytes are moved, not copied or rewritten: the set-aside file holds them unchanged,
// and the store then saves a fresh record in the usual place.
TEST_F(PlayRecordStoreTest, SetsADamagedFileAsideAndStartsOver) {
    Damage("played lots\n");
    PlayRecordStore store(files, Folder());
    EXPECT_EQ(store.Load(report), PlayRecord());
    EXPECT_EQ(report.kind, Kind::SetAside);
    EXPECT_EQ(report.path, FilePath() + ".damaged");
    EXPECT_EQ(testsupport::ReadFile(FilePath() + ".damaged"), "played lots\n");
    store.Save(SomeRounds());
    EXPECT_EQ(testsupport::ReadFile(FilePath()), SomeRounds().ToText());

    // A second damaged file keeps the first one set aside.
    Damage("again\n");
    PlayRecordStore later(files, Folder());
    later.Load(report);
    // Because ".damaged" already exists, the next set-aside name gets the suffix -2 rather than
    // replacing it.
    EXPECT_EQ(report.path, FilePath() + ".damaged-2");
    EXPECT_EQ(testsupport::ReadFile(FilePath() + ".damaged"), "played lots\n");
    EXPECT_EQ(testsupport::ReadFile(FilePath() + ".damaged-2"), "again\n");
}

// Since Save afterwards writes a file at the same path, setting aside must have moved the folder
// out of the way. The report also carries a non-empty reason saying why the file could not be
// read.
TEST_F(PlayRecordStoreTest, SetsAnUnreadableFileAside) {
    // A folder where the file should be cannot be read, not even by root.
    ::mkdir((temp / "state").c_str(), 0700);
    ::mkdir(Folder().c_str(), 0700);
    ::mkdir(FilePath().c_str(), 0700);
    PlayRecordStore store(files, Folder());
    EXPECT_EQ(store.Load(report), PlayRecord());
    EXPECT_EQ(report.kind, Kind::SetAside);
    EXPECT_FALSE(report.reason.empty());
    EXPECT_EQ(store.Save(SomeRounds()).kind, Kind::None);
    EXPECT_EQ(testsupport::ReadFile(FilePath()), SomeRounds().ToText());
}

TEST_F(PlayRecordStoreTest, NeverOverwritesAFileItCouldNotSetAside) {
    Damage("played lots\n");
    // The exclusive rename fails with EACCES, and the link step is made to fail as well, so the
    // damaged file cannot be set aside.
    auto faulty = std::make_shared<FaultyFileSystem>(Step::RenameExclusive, 1, EACCES);
    faulty->AlsoFail(Step::Link);
    PlayRecordStore store(faulty, Folder());
    store.Load(report);
    EXPECT_EQ(report.kind, Kind::CannotSetAside);
    // After CannotSetAside, Save reports nothing, yet the damaged bytes stay on disk unchanged:
    // the store does not write over a file it could not set aside.
    EXPECT_EQ(store.Save(SomeRounds()).kind, Kind::None);
    EXPECT_EQ(testsupport::ReadFile(FilePath()), "played lots\n");
}

// A save made with a working store sets up the old record. The second store then fails at its
// write step, and the existing file must still hold the whole old text rather than a cut-off or
// empty one.
TEST_F(PlayRecordStoreTest, AFailedSaveLeavesTheOldRecordWhole) {
    PlayRecordStore(files, Folder()).Save(SomeRounds());
    auto faulty = std::make_shared<FaultyFileSystem>(Step::Write);
    PlayRecordStore store(faulty, Folder());
    PlayRecord record = store.Load(report);
    record.CountRound("Movies", Outcome::Won, false, 5000);
    const auto saved = store.Save(record);
    EXPECT_EQ(saved.kind, Kind::CannotSave);
    EXPECT_FALSE(saved.reason.empty());
    EXPECT_EQ(testsupport::ReadFile(FilePath()), SomeRounds().ToText());
}

// Each keeper saves on every CountRound and merges in rounds that other keepers saved. After four
// Movies wins of 100 to 400 and one Sports loss of 50, the file holds 5 played, 4 won and a best
// total of 400. A third keeper reads the file to check it.
TEST_F(PlayRecordStoreTest, TwoCopiesOnOneFileKeepEachOthersRounds) {
    PlayRecordKeeper first(files, Folder());
    PlayRecordKeeper second(files, Folder());
    for (int round = 1; round <= 4; ++round) {
        first.CountRound("Movies", Outcome::Won, false, 100 * round);
    }
    second.CountRound("Sports", Outcome::Lost, false, 50);
    const PlayRecord onDisk = PlayRecordKeeper(files, Folder()).Record();
    EXPECT_EQ(onDisk.Played(), 5u);
    EXPECT_EQ(onDisk.Won(), 4u);
    EXPECT_EQ(onDisk.Lost(), 1u);
    EXPECT_EQ(onDisk.BestTotal(), 400);
    const std::map<std::string, PlayRecord::CategoryCounts> expected = {{"Movies", {4, 4}},
                                                                        {"Sports", {1, 0}}};
    EXPECT_EQ(onDisk.Categories(), expected);
    // Each copy shows the other's rounds from its next save on.
    EXPECT_EQ(second.Record(), onDisk);
    first.CountRound("Cities", Outcome::Won, false, 10);
    // The first keeper's 4 rounds, plus the second's 1, plus this one make 6, so its save picked
    // up the other keeper's round.
    EXPECT_EQ(first.Record().Played(), 6u);
}

// The keeper's first round fails to save while another keeper saves a Sports round. Once the file
// system heals, the next save writes both pending Movies rounds exactly once: 2 Movies rounds plus
// 1 Sports round give 3 played, not 4.
TEST_F(PlayRecordStoreTest, RoundsAFailedSaveLeftOutAreAddedByTheNextOnce) {
    auto full = std::make_shared<FaultyFileSystem>(Step::Write);
    PlayRecordKeeper keeper(full, Folder());
    PlayRecordKeeper other(files, Folder());
    EXPECT_EQ(keeper.CountRound("Movies", Outcome::Won, false, 100).kind, Kind::CannotSave);
    other.CountRound("Sports", Outcome::Lost, false, 10);
    full->Heal();
    EXPECT_EQ(keeper.CountRound("Movies", Outcome::Lost, false, 200).kind, Kind::None);
    const PlayRecord onDisk = PlayRecordKeeper(files, Folder()).Record();
    EXPECT_EQ(onDisk.Played(), 3u);
    EXPECT_EQ(onDisk.Categories().at("Movies").rounds, 2u);
    EXPECT_EQ(keeper.Record(), onDisk);
}

// Each child builds its own keeper and file system after the fork and leaves with _exit, so no
// test-framework teardown or stdio flush runs in the child. A child exits with 1 at its first save
// that reports anything.
TEST_F(PlayRecordStoreTest, CopiesSavingAtOnceLoseNoRound) {
    // Two processes count rounds as fast as they can on one file: every round of both is there.
    constexpr int kRounds = 60;
    std::vector<pid_t> children;
    for (const char* category : {"Movies", "Sports"}) {
        const pid_t child = fork();
        if (child == 0) {
            PlayRecordKeeper keeper(std::make_shared<PosixFileSystem>(), Folder());
            for (int round = 0; round < kRounds; ++round) {
                if (keeper.CountRound(category, Outcome::Won, false, round).kind != Kind::None) {
                    _exit(1);
                }
            }
            _exit(0);
        }
        children.push_back(child);
    }
    // The parent waits for both children and requires each to have exited normally with status 0.
    // The file must then hold 2 × 60 = 120 rounds, with 60 of them in Movies.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const PlayRecord onDisk = PlayRecordKeeper(files, Folder()).Record();
    EXPECT_EQ(onDisk.Played(), 2u * kRounds);
    EXPECT_EQ(onDisk.Categories().at("Movies").rounds, static_cast<PlayRecord::Count>(kRounds));
}

} // namespace
