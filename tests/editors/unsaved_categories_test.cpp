// Changes a full disk refused, as the game ends: Exit asks whether to retry the save, export the
// puzzles or quit and keep them for the next start, and asks again until they are settled. The
// puzzle editor's recovery record holds every sitting's unsaved changes, not only the last one's.
#include <QPushButton>
#include <cerrno>

#include "PuzzleEditor.h"
#include "RecoveredEdits.h"
#include "RecoveryRecord.h"
#include "UnsavedCategories.h"
#include "editors_support.h"
#include "faulty_file_system.h"

using namespace editortest;
using Answer = Prompter::Answer;

namespace {

const QString kNotSaved = QStringLiteral("Changes Not Saved");

class UnsavedCategoriesTest : public EditorTest {
protected:
    void SetUp() override {
        WriteFile(folder / "Films.pz", FileOf({"Alien", "Jaws"}));
        categories.Add("Films.pz", "Films");
    }
    // Types `puzzle` into the puzzle editor on Films and presses OK, which the full disk refuses.
    void AddRefused(const QString& puzzle) {
        PuzzleEditor editor(categories, "Films", prompter, nullptr, state.Path());
        prompter.Type("New Puzzle", puzzle).Press("Puzzles Not Saved");
        Named<QPushButton>(editor, "cmdAdd")->click();
        Named<QPushButton>(editor, "cmdOK")->click();
    }
    std::vector<RecoveryRecord::LeftBehind> Records() const {
        return RecoveryRecord::FindLeftBehind(std::make_shared<PosixFileSystem>(), state.Path());
    }
    // The puzzles added in the one record; fails the test when there is not exactly one.
    std::vector<std::string> RecordedAdditions() const {
        const auto records = Records();
        if (records.size() != 1) {
            ADD_FAILURE() << records.size() << " records";
            return {};
        }
        return records[0].content.changes.AddedPuzzles();
    }
    bool Settle() {
        return UnsavedCategories(categories, state.Path()).SettleBeforeQuit(nullptr, prompter);
    }

    testsupport::TempFolder state;
    std::shared_ptr<FaultyFileSystem> disk =
        std::make_shared<FaultyFileSystem>(Step::Write, 1, ENOSPC);
    CategoryLibrary categories{folder.Path(), disk};
};

TEST_F(UnsavedCategoriesTest, NothingUnsavedAsksNothing) {
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(UnsavedCategoriesTest, RetryAsksAgainWhileTheDiskRefusesAndSavesOnceItTakesThem) {
    AddRefused("Heat");
    // Still full: the question comes back; closing it stays in the game.
    prompter.Press(kNotSaved, Answer::Retry).Press(kNotSaved, Answer::No);
    EXPECT_FALSE(Settle());
    EXPECT_EQ(prompter.Last().buttons, Prompter::Buttons::RetryExportQuit);
    EXPECT_TRUE(prompter.Last().text.startsWith("The changes to Films could not be saved"))
        << prompter.Last().text.toStdString();
    EXPECT_TRUE(prompter.Last().text.contains(QString::fromUtf8(std::strerror(ENOSPC))))
        << prompter.Last().text.toStdString();
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Jaws"}));

    disk->Heal();
    prompter.Press(kNotSaved, Answer::Retry);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Heat", "Jaws"}));
    EXPECT_TRUE(Records().empty());
}

TEST_F(UnsavedCategoriesTest, QuitAndKeepLeavesTheChangesForTheNextStart) {
    AddRefused("Heat");
    prompter.Press(kNotSaved, Answer::Quit);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(RecordedAdditions(), std::vector<std::string>{"Heat"});

    disk->Heal();
    CategoryLibrary restarted(folder.Path());
    restarted.Add("Films.pz", "Films");
    prompter.Press("Restore Your Changes", Answer::Yes);
    RecoveredEdits::Offer(nullptr, restarted, state.Path(), prompter);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Heat", "Jaws"}));
}

TEST_F(UnsavedCategoriesTest, ExportWritesThePuzzlesAndAsksAgain) {
    AddRefused("Heat");
    // Space for the exported file, none taken for the category meanwhile.
    disk->Heal();
    const std::string exported = folder / "films.txt";
    prompter.Press(kNotSaved, Answer::Export)
        .Choose("Export Puzzles", QString::fromStdString(exported))
        .Press("Export Puzzles")
        .Press(kNotSaved, Answer::Quit);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(ReadFile(exported), "Alien\nHeat\nJaws\n");
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Jaws"}));
    EXPECT_EQ(RecordedAdditions(), std::vector<std::string>{"Heat"});
}

TEST_F(UnsavedCategoriesTest, ALaterSittingKeepsTheRefusedChangesInTheRecord) {
    AddRefused("Heat");
    {
        // Cancel throws away this sitting's changes, not the earlier ones the disk refused.
        PuzzleEditor editor(categories, "Films", prompter, nullptr, state.Path());
        prompter.Type("New Puzzle", "Up");
        Named<QPushButton>(editor, "cmdAdd")->click();
        Named<QPushButton>(editor, "cmdCancel")->click();
    }
    EXPECT_EQ(RecordedAdditions(), std::vector<std::string>{"Heat"});
    {
        // A game stopped in a later sitting keeps both.
        PuzzleEditor editor(categories, "Films", prompter, nullptr, state.Path());
        prompter.Type("New Puzzle", "Up");
        Named<QPushButton>(editor, "cmdAdd")->click();
    }
    EXPECT_EQ(RecordedAdditions(), (std::vector<std::string>{"Heat", "Up"}));
}

} // namespace
