// The puzzle editor's changes made again on a version of the file that another program wrote.
#include <algorithm>
#include <gtest/gtest.h>

#include "PuzzleChanges.h"

using Phrases = std::vector<std::string>;

namespace {

// One merge scenario: theirs is the list another program left in the file, added, edited and
// deleted are the editor's changes, and merged is the exact list ApplyTo must give, order
// included, since it is compared with EXPECT_EQ.
struct MergeCase {
    const char* what;
    Phrases theirs;
    Phrases added;
    std::vector<PuzzleChanges::Edit> edited;
    Phrases deleted;
    Phrases merged;
    std::vector<std::string> lostTo; // the typed texts of the edits that could not be made
};

// Lets googletest name a failing parameter by its description instead of printing the struct's
// bytes.
void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.what;
}

class PuzzleChangesMerge : public ::testing::TestWithParam<MergeCase> {};

// In "an edit replaces the puzzle they kept", Alien leaves its place and Aliens is appended,
// giving Jaws, Heat, Aliens; in "all three on an empty version", Ran is appended, the edit finds
// no Jaws and is lost, and the deletion of Alien has nothing to remove.
const MergeCase kCases[] = {
    {"an added puzzle joins theirs",
     {"Jaws", "Alien", "Heat"},
     {"Ran"},
     {},
     {},
     {"Jaws", "Alien", "Heat", "Ran"},
     {}},
    {"a deletion takes one copy only",
     {"Jaws", "Alien", "Jaws"},
     {},
     {},
     {"Jaws"},
     {"Jaws", "Alien"},
     {}},
    {"a deletion of a puzzle they deleted too has nothing left to do",
     {"Alien"},
     {},
     {},
     {"Jaws"},
     {"Alien"},
     {}},
    {"an edit replaces the puzzle they kept",
     {"Jaws", "Alien", "Heat"},
     {},
     {{"Alien", "Aliens"}},
     {},
     {"Jaws", "Heat", "Aliens"},
     {}},
    {"an edit of a puzzle they deleted or changed is lost",
     {"Jaws", "ALIEN"},
     {},
     {{"Alien", "Aliens"}},
     {},
     {"Jaws", "ALIEN"},
     {"Aliens"}},
    {"an edit gets the last copy before a deletion of the same puzzle",
     {"Jaws"},
     {},
     {{"Jaws", "Jaws 2"}},
     {"Jaws"},
     {"Jaws 2"},
     {}},
    {"all three on an empty version",
     {},
     {"Ran"},
     {{"Jaws", "Jaws 2"}},
     {"Alien"},
     {"Ran"},
     {"Jaws 2"}},
};

} // namespace

// The changes are recorded as additions, then edits, then deletions, so with theirs holding one
// Jaws the edit takes that copy and the deletion of Jaws finds none left.
TEST_P(PuzzleChangesMerge, MakesThePlayersChangesOnTheirVersion) {
    const MergeCase& c = GetParam();
    PuzzleChanges changes;
    for (const auto& puzzle : c.added) {
        changes.Added(puzzle);
    }
    for (const auto& edit : c.edited) {
        changes.Edited(edit.from, edit.to);
    }
    for (const auto& puzzle : c.deleted) {
        changes.Deleted(puzzle);
    }
    const PuzzleChanges::Result result = changes.ApplyTo(c.theirs);
    EXPECT_EQ(result.phrases, c.merged);
    // Only the new texts of the lost edits are compared, matching how lostTo is written in the
    // cases.
    std::vector<std::string> lostTo;
    for (const auto& edit : result.lost) {
        lostTo.push_back(edit.to);
    }
    EXPECT_EQ(lostTo, c.lostTo);
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleChangesMerge, ::testing::ValuesIn(kCases));

// What turns one version into another, by count: copies matter, empty puzzles do not, and the
// changes made to the first version give the second.
TEST(PuzzleChangesBetween, CountsCopiesAndSkipsEmptyPuzzles) {
    struct Case {
        const char* what;
        // added and deleted are compared as ordered vectors, so each expected list follows the
        // order Between reports them in.
        Phrases before, after, added, deleted;
    };
    const Case cases[] = {
        {"the same puzzles in another order", {"Jaws", "Alien"}, {"Alien", "Jaws"}, {}, {}},
        {"an edit is a deletion and an addition",
         {"Jaws", "Alien"},
         {"Jaws 2", "Alien"},
         {"Jaws 2"},
         {"Jaws"}},
        {"one copy more", {"Jaws"}, {"Jaws", "Jaws"}, {"Jaws"}, {}},
        {"one copy fewer", {"Jaws", "Alien", "Jaws"}, {"Alien", "Jaws"}, {}, {"Jaws"}},
        {"an empty category's stand-in", {""}, {"Heat"}, {"Heat"}, {}},
        {"all puzzles gone", {"Jaws", "Alien"}, {""}, {}, {"Jaws", "Alien"}},
    };
    // Between gives no edits, even for a renamed puzzle: the "an edit is a deletion and an
    // addition" case expects Jaws deleted and Jaws 2 added.
    for (const Case& c : cases) {
        const PuzzleChanges changes = PuzzleChanges::Between(c.before, c.after);
        EXPECT_EQ(changes.AddedPuzzles(), c.added) << c.what;
        EXPECT_EQ(changes.DeletedPuzzles(), c.deleted) << c.what;
        EXPECT_TRUE(changes.EditedPuzzles().empty()) << c.what;
        // The round trip applies the changes to before; empty puzzles are erased and both sides
        // sorted because copies count but order and empty entries do not, so "all puzzles gone"
        // gives an empty made list against an after of one empty string.
        Phrases made = changes.ApplyTo(c.before).phrases;
        Phrases wanted = c.after;
        std::erase(made, "");
        std::erase(wanted, "");
        std::sort(made.begin(), made.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(made, wanted) << c.what;
    }
}
