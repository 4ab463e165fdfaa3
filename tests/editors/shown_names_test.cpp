// A category whose file's name has characters Windows-1252 lacks (日本.pz) reads in every dialog as
// the desktop shows the file, never as its bytes read as Windows-1252 (æ—¥æœ¬); the name a rename
// offers, given back unchanged, is the same name.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "PuzzleEditor.h"
#include "editors_support.h"

using namespace editortest;

namespace {

using Names = std::vector<std::string>;

const std::string kNihon = "\xE6\x97\xA5\xE6\x9C\xAC"; // 日本 in UTF-8, the bytes of its name
const QString kShown = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC");

class ShownNames : public EditorTest {
protected:
    void SetUp() override {
        AddAll(categories, folder.Path(),
               {{"Films", FileOf({"Jaws"})}, {kNihon, FileOf({"Sushi"})}});
    }
    CategoryLibrary categories{folder.Path()};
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
    prompter.Type("Rename Category", kShown);
    Named<QPushButton>(editor, "cmdRename")->click();
    EXPECT_EQ(prompter.Last().defaultText, kShown);
    EXPECT_EQ(ListFolder(folder.Path()), files);
}

TEST_F(ShownNames, DeleteAsksByTheShownNameAndRemovesTheFile) {
    CategoryEditor editor(categories, prompter);
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), kShown + " (1)"));
    prompter.Press("Delete Category?", Prompter::Answer::Yes);
    Named<QPushButton>(editor, "cmdDelete")->click();
    EXPECT_EQ(prompter.Last().text, "Are you sure you want to delete the " + kShown +
                                        " category and all of its puzzles?");
    EXPECT_EQ(ListFolder(folder.Path()), Names{"Films.pz"});
}
