// A category whose file's name has characters Windows-1252 lacks (日本.pz) reads in every dialog as
// the desktop shows the file, never as its bytes read as Windows-1252 (æ—¥æœ¬); the name a rename
// offers, given back unchanged, is the same name, and a shipped one is added under its own name.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "LibraryDialogs.h"
#include "PuzzleEditor.h"
#include "ShippedCategoriesDialog.h"
#include "editors_support.h"

using namespace editortest;

namespace {

using Names = std::vector<std::string>;

// ListFolder results are compared against these raw bytes plus ".pz", so if a rename or import
// stores the name in another encoding, the folder listing changes and the test fails.
const std::string kNihon = "\xE6\x97\xA5\xE6\x9C\xAC"; // 日本 in UTF-8, the bytes of its name
// Built from the same bytes decoded as UTF-8, this is the text that every row, title, label and
// message must contain; a byte-by-byte Windows-1252 decoding of the name would not equal it.
const QString kShown = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC");

class ShownNames : public EditorTest {
protected:
    void SetUp() override {
        // Each category gets one puzzle, so both rows of the category editor end in " (1)"; the
        // expected lists put Films before the other name.
        AddAll(categories, folder.Path(),
               {{"Films", FileOf({"Jaws"})}, {kNihon, FileOf({"Sushi"})}});
    }
    // A member initialiser, so the library is built on the test folder before SetUp adds the two
    // categories to it.
    CategoryLibrary categories{folder.Path()};
    // The listing that ListFolder must return, in this order, when a test leaves both category
    // files as they were.
    const Names files{"Films.pz", kNihon + ".pz"};
};

} // namespace

TEST_F(ShownNames, EveryDialogShowsTheNameAsTheDesktopDoes) {
    CategoryEditor editor(categories, prompter);
    EXPECT_EQ(Rows(*Named<QListWidget>(editor, "lstCategories")),
              QStringList({"Films (1)", kShown + " (1)"}));
    CategoryOptionsDialog options(categories, prompter);
    EXPECT_EQ(Rows(*Named<QListWidget>(options, "lstCategories")), QStringList({"Films", kShown}));
    PuzzleEditor puzzles(categories, kNihon, prompter);
    EXPECT_EQ(puzzles.windowTitle(), "Edit " + kShown);
    EXPECT_EQ(Named<QLabel>(puzzles, "lblCategory")->text(), kShown);
}

TEST_F(ShownNames, RenameOffersTheShownNameAndTakingItBackChangesNothing) {
    CategoryEditor editor(categories, prompter);
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), kShown + " (1)"));
    // Queued before the click: the prompter answers the Rename Category prompt by typing back
    // exactly the name it is expected to offer.
    prompter.Type("Rename Category", kShown);
    Named<QPushButton>(editor, "cmdRename")->click();
    EXPECT_EQ(prompter.Last().defaultText, kShown);
    // An unchanged listing shows that giving the offered name back neither renames the file nor
    // makes a second one.
    EXPECT_EQ(ListFolder(folder.Path()), files);
}

TEST_F(ShownNames, DeleteAsksByTheShownNameAndRemovesTheFile) {
    CategoryEditor editor(categories, prompter);
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), kShown + " (1)"));
    prompter.Press("Delete Category?", Prompter::Answer::Yes);
    Named<QPushButton>(editor, "cmdDelete")->click();
    EXPECT_EQ(prompter.Last().text, "Are you sure you want to delete the " + kShown +
                                        " category and all of its puzzles?");
    // Only the Films file is left, so the file behind the shown name was the one removed.
    EXPECT_EQ(ListFolder(folder.Path()), Names{"Films.pz"});
}

TEST_F(ShownNames, ImportAndExportNameTheCategoryAsTheDesktopDoes) {
    const QString import = QStringLiteral("Import Puzzles");
    const QString exportTitle = QStringLiteral("Export Puzzles");
    const std::string desktop = folder / "desktop";
    std::filesystem::create_directories(desktop);
    WriteFile(desktop + "/more.txt", "Ramen\nSushi\n");
    CategoryEditor editor(categories, prompter);
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), kShown + " (1)"));

    // The import's prompts, answered in the order they come: the file chooser gets more.txt, the
    // next prompt with that title gets Yes, and the last one gets its default button.
    prompter.Choose(import, QString::fromStdString(desktop + "/more.txt"))
        .Press(import, Prompter::Answer::Yes)
        .Press(import);
    Named<QPushButton>(editor, "cmdImport")->click();
    EXPECT_EQ(prompter.Last().text, "1 puzzle was added to " + kShown +
                                        ".\n\n1 line was not imported:\n"
                                        "Line 2, \"Sushi\": already in the category");

    // The row text carries the puzzle count, so after the import the same category has to be
    // selected as " (2)".
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), kShown + " (2)"));
    const QString target = QString::fromStdString(desktop + "/out.txt");
    prompter.Choose(exportTitle, target).Press(exportTitle);
    Named<QPushButton>(editor, "cmdExport")->click();
    // Index 3 is the fourth prompt of the test: the three import prompts come first, then the
    // export's file chooser, whose default is the shown name plus .txt in the home folder.
    EXPECT_EQ(prompter.shown[3].defaultText, QDir::home().filePath(kShown + ".txt"));
    EXPECT_EQ(prompter.Last().text,
              "2 puzzles of the " + kShown + " category were exported to " + target + ".");
    // The desktop folder was made inside the category folder, so it is listed; no extra file
    // appears under another spelling of the name.
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Films.pz", "desktop", kNihon + ".pz"}));
}

TEST_F(ShownNames, AShippedCategoryIsListedAndAddedUnderItsOwnName) {
    const std::string shipped = folder / "shipped";
    const std::string player = folder / "player";
    std::filesystem::create_directories(shipped);
    std::filesystem::create_directories(player);
    // The shipped category has the same raw-byte name and one puzzle, which the player's library
    // must receive unchanged.
    WriteFile(shipped + "/" + kNihon + ".pz", FileOf({"Sushi"}));
    CategoryLibrary own{player};
    QStringList rows;
    // The rows are read inside the callback, while the modal dialog is open, and then ok closes
    // it; once the dialog has closed, its list can no longer be read.
    WhenModalOpens<ShippedCategoriesDialog> drive([&](ShippedCategoriesDialog& dialog) {
        rows = Rows(*dialog.findChild<QListWidget*>("categories"));
        dialog.findChild<QPushButton*>("ok")->click();
    });
    // Answers in advance the report that follows the add, whose text is checked below.
    prompter.Press(QStringLiteral("Add Shipped Categories"));

    LibraryDialogs::AddShippedCategories(nullptr, own, shipped, "", prompter);

    // Reached shows that the callback ran; if it is false, the rows checked below were never
    // filled.
    ASSERT_TRUE(drive.Reached());
    EXPECT_EQ(rows, QStringList{kShown});
    EXPECT_EQ(prompter.Last().text, "1 category was added:\n" + kShown);
    EXPECT_EQ(ListFolder(player), Names{kNihon + ".pz"});
    // The copy keeps both the raw-byte file name and the file's content.
    EXPECT_EQ(ReadFile(player + "/" + kNihon + ".pz"), FileOf({"Sushi"}));
}
