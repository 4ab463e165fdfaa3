// The puzzle editor's changes made again on a version of the file that another program wrote.
#include <gtest/gtest.h>

#include "PuzzleChanges.h"

using Phrases = std::vector<std::string>;

namespace {

struct MergeCase {
    const char* what;
    Phrases theirs;
    Phrases added;
    std::vector<PuzzleChanges::Edit> edited;
    Phrases deleted;
    Phrases merged;
    std::vector<std::string> lostTo; // the typed texts of the edits that could not be made
};

void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.what;
}

class PuzzleChangesMerge : public ::testing::TestWithParam<MergeCase> {};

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
    std::vector<std::string> lostTo;
    for (const auto& edit : result.lost) {
        lostTo.push_back(edit.to);
    }
    EXPECT_EQ(lostTo, c.lostTo);
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleChangesMerge, ::testing::ValuesIn(kCases));
