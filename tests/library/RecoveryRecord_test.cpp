// The record of unsaved puzzle edits: what it keeps on disk, what a damaged or cut-short record
// is, and the records a stopped game left behind.
#include <gtest/gtest.h>

#include "PosixFileSystem.h"
#include "RecoveryRecord.h"
#include "library_support.h"

namespace {

// Uses all three kinds of change and an added text with raw CR, LF, tab, a percent sign and high
// bytes, so a round trip shows the text format carries any byte; each call builds a fresh, equal
// set to compare against.
PuzzleChanges SomeChanges() {
    PuzzleChanges changes;
    changes.Added("Gone with the Wind");
    // Any bytes: the escape character, line ends, tabs and Windows-1252 or UTF-8 letters.
    changes.Added("100% \r\n\t caf\xE9 caf\xC3\xA9");
    changes.Edited("Jaws", "Jaws 2");
    changes.Deleted("Alien");
    return changes;
}

// Compares the three lists member by member; the size ASSERT stops the test before indexing past
// the shorter list of edits.
void ExpectSame(const PuzzleChanges& a, const PuzzleChanges& b) {
    EXPECT_EQ(a.AddedPuzzles(), b.AddedPuzzles());
    ASSERT_EQ(a.EditedPuzzles().size(), b.EditedPuzzles().size());
    for (std::size_t i = 0; i < a.EditedPuzzles().size(); ++i) {
        EXPECT_EQ(a.EditedPuzzles()[i].from, b.EditedPuzzles()[i].from);
        EXPECT_EQ(a.EditedPuzzles()[i].to, b.EditedPuzzles()[i].to);
    }
    EXPECT_EQ(a.DeletedPuzzles(), b.DeletedPuzzles());
}

TEST(RecoveryRecord, ReadsBackWhatItWrites) {
    // The folder and category hold a space, a percent sign, an ampersand and a control byte, so
    // those fields must survive the text form as well.
    const RecoveryRecord::Content content{"/home/a b/%\x01", "Films & TV \x01", SomeChanges()};
    const std::string text = RecoveryRecord::ToText(content);
    const auto read = RecoveryRecord::FromText(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->folder, content.folder);
    EXPECT_EQ(read->category, content.category);
    ExpectSame(read->changes, content.changes);
}

TEST(RecoveryRecord, RejectsWhatItCouldNotHaveWritten) {
    const std::string whole = RecoveryRecord::ToText({"/data", "Films", SomeChanges()});
    // Each text is built from the header and keyword lines the format uses; any of them must give
    // no value rather than part of a record: a record with no changes, an edit missing its "to"
    // line, or a tab written raw.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"without its last line", whole.substr(0, whole.rfind("end\n"))},
        {"no changes", "gallowby-recovery 1\nfolder /d\ncategory Films\nend\n"},
        {"another format", "gallowby-recovery 2\ncategory Films\nadded A\nend\n"},
        {"no category", "gallowby-recovery 1\nfolder /d\nadded A\nend\n"},
        {"no folder", "gallowby-recovery 1\ncategory F\nadded A\nend\n"},
        {"an edit without its new text",
         "gallowby-recovery 1\nfolder /d\ncategory F\nedited A\nend\n"},
        {"a new text without an edit", "gallowby-recovery 1\nfolder /d\ncategory F\nto A\nend\n"},
        {"an unknown line", "gallowby-recovery 1\nfolder /d\ncategory F\nrenamed A\nend\n"},
        {"a raw control byte", "gallowby-recovery 1\nfolder /d\ncategory F\nadded A\tB\nend\n"},
    };
    for (const auto& [what, text] : damaged) {
        EXPECT_FALSE(RecoveryRecord::FromText(text).has_value()) << what;
    }
}

// Three records share one folder; they are told apart by category name and by category folder, so
// each gets its own path.
TEST(RecoveryRecord, IsKeptAsChangesComeAndGoesWhenRemovedOrEmpty) {
    testsupport::TempFolder temp;
    auto files = std::make_shared<PosixFileSystem>();
    const std::string folder = temp / "state/gallowby/recovery";
    RecoveryRecord films(files, folder, "/data", "Films");
    RecoveryRecord songs(files, folder, "/data", "Songs");
    // The same name in another category folder is another record.
    RecoveryRecord otherFilms(files, folder, "/class", "Films");
    EXPECT_NE(otherFilms.Path(), films.Path());
    ASSERT_TRUE(films.Keep(SomeChanges()));
    PuzzleChanges one;
    one.Added("Yesterday");
    ASSERT_TRUE(songs.Keep(one));

    auto left = RecoveryRecord::FindLeftBehind(files, folder);
    ASSERT_EQ(left.size(), 2u);
    // The order FindLeftBehind returns is not relied on; the two entries are matched by path.
    const auto& filmsLeft = left[0].path == films.Path() ? left[0] : left[1];
    const auto& songsLeft = left[0].path == films.Path() ? left[1] : left[0];
    EXPECT_EQ(filmsLeft.content.folder, "/data");
    EXPECT_EQ(filmsLeft.content.category, "Films");
    ExpectSame(filmsLeft.content.changes, SomeChanges());
    EXPECT_EQ(songsLeft.content.category, "Songs");

    // A later change replaces the record; taking every change back removes it.
    ASSERT_TRUE(songs.Keep(SomeChanges()));
    for (const auto& record : RecoveryRecord::FindLeftBehind(files, folder)) {
        ExpectSame(record.content.changes, SomeChanges());
    }
    // Keeping an empty change set removes the Songs record and Remove deletes the Films one, so
    // the folder must end with no file at all.
    ASSERT_TRUE(songs.Keep(PuzzleChanges()));
    films.Remove();
    EXPECT_TRUE(RecoveryRecord::FindLeftBehind(files, folder).empty());
    EXPECT_EQ(testsupport::ListFolder(folder), std::vector<std::string>{});
}

// A record cut three bytes short loses its end line and is rejected; the same whole text under an
// unrelated file name is not offered either, so the content alone does not make a record.
TEST(RecoveryRecord, ADamagedRecordOrAnotherFileIsNotOffered) {
    testsupport::TempFolder temp;
    auto files = std::make_shared<PosixFileSystem>();
    RecoveryRecord films(files, temp.Path(), "/data", "Films");
    ASSERT_TRUE(films.Keep(SomeChanges()));
    const std::string whole = testsupport::ReadFile(films.Path());
    testsupport::WriteFile(films.Path(), whole.substr(0, whole.size() - 3));
    testsupport::WriteFile(temp / "notes.txt", whole);
    EXPECT_TRUE(RecoveryRecord::FindLeftBehind(files, temp.Path()).empty());
}

} // namespace
