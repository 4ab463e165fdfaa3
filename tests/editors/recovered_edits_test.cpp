// The puzzle editor's changes kept in a recovery record while it is open, and offered at the next
// start: kept at every change, gone with OK or Cancel, left for a game that was stopped, and made
// at the next start to the category as its file then is.
#include <QPushButton>

#include "PosixFileSystem.h"
#include "PuzzleEditor.h"
#include "RecoveredEdits.h"
#include "RecoveryRecord.h"
#include "editors_support.h"

using namespace editortest;
using Answer = Prompter::Answer;

namespace {

class RecoveredEditsTest : public EditorTest {
protected:
    void SetUp() override {
        AddAll(categories, folder.Path(), {{"Films", FileOf({"Alien", "Jaws"})}});
    }
    std::vector<RecoveryRecord::LeftBehind> Records() const {
        return RecoveryRecord::FindLeftBehind(files, state.Path());
    }
    // An editor on Films that adds `puzzle` and deletes "Alien", left open.
    std::unique_ptr<PuzzleEditor> EditFilms(const QString& puzzle) {
        auto editor =
            std::make_unique<PuzzleEditor>(categories, "Films", prompter, nullptr, state.Path());
        prompter.Type("New Puzzle", puzzle);
        Named<QPushButton>(*editor, "cmdAdd")->click();
        SelectRow(*Named<QAbstractItemView>(*editor, "lstPhrases"), "Alien");
        Named<QPushButton>(*editor, "cmdDeletePuzzle")->click();
        return editor;
    }

    testsupport::TempFolder state;
    std::shared_ptr<FileSystem> files = std::make_shared<PosixFileSystem>();
    CategoryLibrary categories{folder.Path()};
};

TEST_F(RecoveredEditsTest, EveryChangeIsKeptUntilOkOrCancel) {
    for (const char* close : {"cmdCancel", "cmdOK"}) {
        auto editor = EditFilms("Heat");
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u) << close;
        EXPECT_EQ(records[0].content.category, "Films");
        EXPECT_EQ(records[0].content.folder, folder.Path());
        EXPECT_EQ(records[0].content.changes.AddedPuzzles(), std::vector<std::string>{"Heat"});
        EXPECT_EQ(records[0].content.changes.DeletedPuzzles(), std::vector<std::string>{"Alien"});
        Named<QPushButton>(*editor, close)->click();
        EXPECT_TRUE(Records().empty()) << close;
    }
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Heat", "Jaws"}));
}

TEST_F(RecoveredEditsTest, AStoppedGamesChangesAreMadeToTheFileAsItIsNowOnYes) {
    // The game stops with the editor open: nothing closes it.
    EditFilms("Heat").reset();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Jaws"}));
    // Another program adds a puzzle before the next start.
    WriteFile(folder / "Films.pz", FileOf({"Alien", "Jaws", "Up"}));

    CategoryLibrary restarted(folder.Path());
    restarted.Add("Films.pz", "Films");
    prompter.Press("Restore Your Changes", Answer::Yes);
    RecoveredEdits::Offer(nullptr, restarted, state.Path(), prompter);
    EXPECT_EQ(prompter.Last().text,
              "The game stopped while you were editing Films: 1 puzzle added, 1 deleted. "
              "Restore them?");
    EXPECT_EQ(prompter.Last().buttons, Prompter::Buttons::YesNo);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Heat", "Jaws", "Up"}));
    EXPECT_TRUE(Records().empty());
    // Offered once.
    RecoveredEdits::Offer(nullptr, restarted, state.Path(), prompter);
    EXPECT_EQ(prompter.shown.size(), 2u);
}

TEST_F(RecoveredEditsTest, NoThrowsTheChangesAwayAndAnotherFoldersRecordWaits) {
    EditFilms("Heat").reset();
    RecoveryRecord elsewhere(files, state.Path(), "/another/folder", "Films");
    PuzzleChanges one;
    one.Added("Solaris");
    ASSERT_TRUE(elsewhere.Keep(one));

    prompter.Press("Restore Your Changes", Answer::No);
    RecoveredEdits::Offer(nullptr, categories, state.Path(), prompter);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Jaws"}));
    const auto left = Records();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].content.folder, "/another/folder");
}

TEST_F(RecoveredEditsTest, ChangesASaveCouldNotWriteWaitForTheNextStart) {
    auto editor = EditFilms("Heat");
    {
        // A folder that refuses the save, as a full disk does; freed again before the next start.
        ImmutableFolder immutable(folder.Path());
        if (!immutable.Supported()) {
            editor->reject();
            GTEST_SKIP() << "chattr +i is not available here";
        }
        prompter.Press("Puzzles Not Saved");
        Named<QPushButton>(*editor, "cmdOK")->click();
    }
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Jaws"}));
    ASSERT_EQ(Records().size(), 1u);

    CategoryLibrary restarted(folder.Path());
    restarted.Add("Films.pz", "Films");
    prompter.Press("Restore Your Changes", Answer::Yes);
    RecoveredEdits::Offer(nullptr, restarted, state.Path(), prompter);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Heat", "Jaws"}));
    EXPECT_TRUE(Records().empty());
}

TEST_F(RecoveredEditsTest, TheQuestionCountsEachKindOfChange) {
    PuzzleChanges changes;
    changes.Added("A");
    changes.Added("B");
    changes.Edited("C", "D");
    EXPECT_EQ(RecoveredEdits::Question({"/data", "Animals", changes}),
              "The game stopped while you were editing Animals: 2 puzzles added, 1 changed. "
              "Restore them?");
    changes.Edited("E", "F");
    changes.Deleted("G");
    changes.Deleted("H");
    changes.Deleted("I");
    EXPECT_EQ(RecoveredEdits::Question({"/data", "Animals", changes}),
              "The game stopped while you were editing Animals: 2 puzzles added, 2 changed, 3 "
              "deleted. Restore them?");
}

} // namespace
