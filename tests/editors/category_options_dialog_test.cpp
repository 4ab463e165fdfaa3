// Category Options: a check list of the categories; OK writes each mark into its category and the
// marker line of its file, Cancel changes nothing.
#include <fcntl.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <filesystem>

#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "editors_support.h"

using namespace editortest;
using Names = std::vector<std::string>;

namespace {

// The marks of all rows, top to bottom, as "name:1" (checked) or "name:0".
QStringList Marks(const QListWidget& list) {
    // One string per row in row order, so a single comparison checks the row order, the row texts
    // and every check state together.
    QStringList marks;
    for (int row = 0; row < list.count(); ++row) {
        marks << list.item(row)->text() +
                     (list.item(row)->checkState() == Qt::Checked ? ":1" : ":0");
    }
    return marks;
}

// Finds the row by its exact text and requires exactly one match, so a missing or duplicated row
// fails loudly instead of marking the wrong one; the failed ASSERT returns only from this helper,
// not from the test.
void SetMark(QListWidget& list, const QString& text, bool checked) {
    const auto found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    found.front()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Holds a library over the test folder; each test builds the dialog on it, then checks the
// in-memory flags through Enabled() and the bytes on disk through File().
class CategoryOptions : public EditorTest {
protected:
    // In collection order: zoo (off, marker in lower case), Animals (on), birds (no marker line),
    // Café (on, accented puzzle).
    void LoadFour() {
        AddAll(categories, folder.Path(),
               {{"zoo", kZoo}, {"Animals", kAnimals}, {"birds", kBirds}, {"Caf\xC3\xA9", kCafe}});
    }
    // Reads the category's file as it is on disk; the tests expect "<missing>" once the file has
    // been removed.
    std::string File(const std::string& name) const { return ReadFile(folder / (name + ".pz")); }
    // Flags in collection order, not in the dialog's sorted row order.
    std::vector<bool> Enabled() const {
        std::vector<bool> flags;
        for (const auto& category : categories) {
            flags.push_back(category->Enabled());
        }
        return flags;
    }

    // The marker is in lower case with CRLF endings, so an unchanged byte-for-byte read-back
    // proves the file was never rewritten.
    const std::string kZoo = "Lion\r\nTiger\r\ncategory=off\r\n";
    const std::string kAnimals = FileOf({"Yak", "Gnu"});
    // Has no marker line and no final line break; the row still shows checked, and the exact
    // read-back proves nothing was written.
    const std::string kBirds = "Robin\r\nWren";
    // After OK unchecks it, the file keeps its puzzle line byte for byte and only the marker word
    // becomes OFF.
    const std::string kCafe = "Cr\xEApe\r\nCATEGORY=ON\r\n";
    // Built after the file contents above, on the folder the EditorTest base provides.
    CategoryLibrary categories{folder.Path()};
};

} // namespace

// The collection order is zoo, Animals, birds, Café, but the rows read Animals, birds, Café, zoo:
// capitals do not decide the order. birds has no marker line and shows checked, and the lower-case
// "off" marker still reads as unchecked.
TEST_F(CategoryOptions, RowsAreSortedWithoutRegardToCaseAndCheckedByTheMarkerLine) {
    LoadFour();
    CategoryOptionsDialog options(categories, prompter);

    EXPECT_EQ(options.windowTitle(), "Category Options");
    EXPECT_EQ(Named<QLabel>(options, "Label1")->text(),
              "Place a check mark next to each category that you want to play.  If you don't "
              "care for a category, then  uncheck that category.");
    EXPECT_EQ(Marks(*Named<QListWidget>(options, "lstCategories")),
              QStringList({"Animals:1", "birds:1", "Café:1", "zoo:0"}));
    // Opening the dialog shows no message box.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(CategoryOptions, TheWholeInstructionShowsAboveTheListInAWideFont) {
    LoadFour();
    const QFont desktop = QApplication::font();
    QFont wide("DejaVu Sans");
    wide.setPointSizeF(12);
    // The font is set before the dialog is built, so its layout uses the wide font. It is restored
    // right after, so later tests get the desktop font.
    QApplication::setFont(wide);
    CategoryOptionsDialog options(categories, prompter);
    QApplication::setFont(desktop);
    const QLabel& label = *Named<QLabel>(options, "Label1");
    // The label is at least as tall as its wrapped text needs at its width, so no line of the
    // instruction is cut off.
    EXPECT_GE(label.height(), label.heightForWidth(label.width()));
    // The label ends above the list, and both buttons lie wholly inside the dialog.
    EXPECT_LT(label.geometry().bottom(), Named<QListWidget>(options, "lstCategories")->y());
    EXPECT_TRUE(options.rect().contains(Named<QPushButton>(options, "cmdOK")->geometry()));
    EXPECT_TRUE(options.rect().contains(Named<QPushButton>(options, "cmdCancel")->geometry()));
}

TEST_F(CategoryOptions, OkWritesEachMarkIntoTheMarkerLineOfItsFile) {
    LoadFour();
    CategoryOptionsDialog options(categories, prompter);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Animals", false);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Café", false);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "zoo", true);
    Named<QPushButton>(options, "cmdOK")->click();

    EXPECT_EQ(options.result(), QDialog::Accepted);
    // In collection order: zoo on, Animals off, birds unchanged, Café off.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(File("Animals"), FileOf({"Yak", "Gnu"}, false));
    // Only the marker word changes; the puzzle line keeps its bytes.
    EXPECT_EQ(File("Caf\xC3\xA9"), "Cr\xEApe\r\nCATEGORY=OFF\r\n");
    // zoo's lower-case "off" marker is replaced by the standard marker set on.
    EXPECT_EQ(File("zoo"), FileOf({"Lion", "Tiger"}, true));
    // A category whose mark stays is not written: its file may be another program's work.
    EXPECT_EQ(File("birds"), kBirds);
}

// Another copy of the game on the same folder adds a category, switches one on and renames the
// one whose mark the player changed: coming back shows all three and keeps the player's choice.
TEST_F(CategoryOptions, ComingBackShowsWhatAnotherCopyChangedAndKeepsThePlayersMarks) {
    LoadFour();
    CategoryOptionsDialog options(categories, prompter);
    auto* list = Named<QListWidget>(options, "lstCategories");
    SetMark(*list, "Animals", false);
    // Selecting birds lets the test check below that the current row survives the refresh.
    ASSERT_TRUE(SelectRow(*list, "birds"));

    // A second library on the same folder acts as the other copy of the game.
    CategoryLibrary other(folder.Path());
    AddAll(other, folder.Path(), {{"Toys", FileOf({"Kite"})}, {"Animals", kAnimals}});
    other.Rename("Animals", "Beasts");
    WriteFile(folder / "zoo.pz", FileOf({"Lion", "Tiger"}, true));
    // After activation the rows follow the folder as the other copy left it.
    Activate(options);

    // The renamed Beasts keeps the player's unchecked mark. zoo is now checked because the other
    // copy rewrote its marker, and the new Toys shows checked.
    EXPECT_EQ(Marks(*list), QStringList({"Beasts:0", "birds:1", "Café:1", "Toys:1", "zoo:1"}));
    EXPECT_EQ(CurrentText(*list), "birds");
    Named<QPushButton>(options, "cmdOK")->click();
    // The player's mark is written into the renamed file, and no Animals file is left behind.
    EXPECT_EQ(File("Beasts"), FileOf({"Yak", "Gnu"}, false));
    EXPECT_EQ(File("Animals"), "<missing>");
    EXPECT_EQ(File("Toys"), FileOf({"Kite"}));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(CategoryOptions, NothingCheckedIsRefusedAndCancelThenLeavesEverythingAsItWas) {
    LoadFour();
    CategoryOptionsDialog options(categories, prompter);
    options.show();
    for (const char* name : {"Animals", "birds", "Café"}) {
        SetMark(*Named<QListWidget>(options, "lstCategories"), QString::fromUtf8(name), false);
    }
    // Primes the prompter for the "Nothing Checked" box that OK is expected to raise.
    prompter.Press("Nothing Checked");
    Named<QPushButton>(options, "cmdOK")->click();

    const Box& refusal = prompter.Last();
    EXPECT_EQ(refusal.text, "At least one category needs to be checked.");
    EXPECT_EQ(refusal.icon, Prompter::Icon::Information);
    EXPECT_EQ(refusal.buttons, Prompter::Buttons::OK);
    // After the refusal the dialog stays open, the rows keep the player's unchecked marks, and no
    // category's flag has changed yet.
    EXPECT_TRUE(options.isVisible()) << "the dialog waits for another choice";
    EXPECT_EQ(Marks(*Named<QListWidget>(options, "lstCategories")),
              QStringList({"Animals:0", "birds:0", "Café:0", "zoo:0"}));
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true, true}));

    // Cancel after the refusal writes nothing: each file still matches its original bytes.
    Named<QPushButton>(options, "cmdCancel")->click();
    EXPECT_EQ(options.result(), QDialog::Rejected);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(File("zoo"), kZoo);
    EXPECT_EQ(File("Animals"), kAnimals);
    EXPECT_EQ(File("birds"), kBirds);
    EXPECT_EQ(File("Caf\xC3\xA9"), kCafe);
}

// An empty library counts as nothing checked, so OK is refused; Cancel still closes the dialog.
TEST_F(CategoryOptions, WithNoCategoriesOkIsRefusedAndCancelCloses) {
    CategoryOptionsDialog options(categories, prompter);
    options.show();
    prompter.Press("Nothing Checked");
    Named<QPushButton>(options, "cmdOK")->click();
    EXPECT_TRUE(options.isVisible());
    Named<QPushButton>(options, "cmdCancel")->click();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(options.result(), QDialog::Rejected);
}

TEST_F(CategoryOptions, UncheckingAndCheckingAgainDoesNotRewriteTheFile) {
    LoadFour();
    // As after an earlier save in this run: nothing is pending.
    for (const auto& category : categories) {
        category->SetCategoryChanged(false);
    }
    CategoryOptionsDialog options(categories, prompter);
    // Checking and then unchecking again leaves zoo as it was. OK then finds no change to save,
    // however often the row was touched.
    SetMark(*Named<QListWidget>(options, "lstCategories"), "zoo", true);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "zoo", false);
    Named<QPushButton>(options, "cmdOK")->click();

    // The category is not flagged as changed, and its file keeps the lower-case marker.
    EXPECT_FALSE(categories.Item("zoo")->CategoryChanged());
    EXPECT_EQ(File("zoo"), kZoo) << "the lower-case marker shows the file was not rewritten";
    EXPECT_EQ(File("birds"), kBirds);
}

// Esc and the close box are Cancel; Enter is OK.
struct KeyCase {
    const char* what;
    // With 0 the test calls close(), as the title bar's close box would, instead of sending a key.
    int key; // 0: the title bar's close box
    // True when the key is expected to apply the marks, as OK does.
    bool applied;
};

// Lets googletest name each case by its key in test output instead of printing the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.what;
}

const KeyCase kKeys[] = {
    {"Esc", Qt::Key_Escape, false},
    {"close box", 0, false},
    {"Enter", Qt::Key_Return, true},
};

class CategoryOptionsKey : public CategoryOptions, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CategoryOptionsKey, ClosesTheDialogAppliedOrNot) {
    const KeyCase& c = GetParam();
    LoadFour();
    CategoryOptionsDialog options(categories, prompter);
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Animals", false);
    // Animals is unchecked before the dialog closes, so its flag and its file show whether the
    // marks were applied.
    if (c.key == 0) {
        options.close();
    } else {
        QTest::keyClick(&options, static_cast<Qt::Key>(c.key));
    }

    EXPECT_FALSE(options.isVisible());
    // Applied means Animals ends up off and its file gets the off marker; otherwise both stay as
    // loaded.
    EXPECT_EQ(categories.Item("Animals")->Enabled(), !c.applied);
    EXPECT_EQ(File("Animals"), c.applied ? FileOf({"Yak", "Gnu"}, false) : kAnimals);
}

// Runs the test once for each entry in kKeys.
INSTANTIATE_TEST_SUITE_P(Cases, CategoryOptionsKey, ::testing::ValuesIn(kKeys));

// Adds and renames are made through the category editor in the same run, before the options dialog
// opens.
TEST_F(CategoryOptions, EachMarkReachesTheCategoryItNamesAfterAddsAndRenamesInTheSameRun) {
    AddAll(categories, folder.Path(),
           {{"songs", FileOf({"Yesterday"})},
            {"Films", FileOf({"Jaws"})},
            {"Cars", FileOf({"Mini"}, false)}});
    {
        CategoryEditor editor(categories, prompter);
        // Queues the typed answers for the editor's prompts: "Art" for the new category and
        // "Ballads" for the rename of songs.
        prompter.Type("New Category", "Art").Type("Rename Category", "Ballads");
        Named<QPushButton>(editor, "cmdAdd")->click();
        // The editor's rows show each name with its count in brackets, so songs is found as "songs
        // (1)".
        ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), "songs (1)"));
        Named<QPushButton>(editor, "cmdRename")->click();
        Named<QPushButton>(editor, "cmdOK")->click();
    }
    // Ballads sits at position 4 in the collection but second among the dialog's rows, so each
    // mark must follow the row's name rather than its position.
    ASSERT_EQ(categories.Item(4)->CategoryName(), "Ballads");

    CategoryOptionsDialog options(categories, prompter);
    ASSERT_EQ(Marks(*Named<QListWidget>(options, "lstCategories")),
              QStringList({"Art:1", "Ballads:1", "Cars:0", "Films:1"}));
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Ballads", false);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Cars", true);
    Named<QPushButton>(options, "cmdOK")->click();

    EXPECT_FALSE(categories.Item("Ballads")->Enabled());
    EXPECT_TRUE(categories.Item("Cars")->Enabled());
    EXPECT_TRUE(categories.Item("Art")->Enabled());
    EXPECT_TRUE(categories.Item("Films")->Enabled());
    EXPECT_EQ(File("Ballads"), FileOf({"Yesterday"}, false));
    EXPECT_EQ(File("Cars"), FileOf({"Mini"}, true));
    // The category added in the editor has a file that holds only its marker line, now set on.
    EXPECT_EQ(File("Art"), "CATEGORY=ON\r\n");
    // The folder holds exactly the four category files: the rename left no songs.pz behind.
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Art.pz", "Ballads.pz", "Cars.pz", "Films.pz"}));
}

TEST_F(CategoryOptions, AFailedSaveIsToldForTheChangedMarksAndTheChoiceHoldsForThisRun) {
    LoadFour();
    // Makes the folder immutable, so any write or new file in it fails; the test is skipped where
    // that cannot be done.
    ImmutableFolder immutable(folder.Path());
    if (!immutable.Supported()) {
        GTEST_SKIP() << "chattr +i is not available here";
    }
    CategoryOptionsDialog options(categories, prompter);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Animals", false);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "zoo", true);
    prompter.Press("Options Not Saved");
    Named<QPushButton>(options, "cmdOK")->click();

    // Each names the file (the folder refuses the new one beside it) and the system's reason.
    const std::string refused = " (" + folder.Path() + ": " + std::strerror(EPERM) + ")";
    // Only the two categories whose marks changed are listed, in row order (Animals before zoo),
    // not in collection order.
    EXPECT_EQ(prompter.Last().text.toStdString(),
              "Your choice could not be saved in the files of these categories:\n\nAnimals" +
                  refused + "\nzoo" + refused +
                  "\n\nIt applies until you quit the game; their files are unchanged.");
    EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Warning);
    // OK still accepts the dialog, and the new marks hold in memory even though no file took them.
    EXPECT_EQ(options.result(), QDialog::Accepted);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(File("zoo"), kZoo);
    EXPECT_EQ(File("Animals"), kAnimals);
    EXPECT_EQ(File("birds"), kBirds);
    EXPECT_EQ(File("Caf\xC3\xA9"), kCafe);
}

TEST_F(CategoryOptions, OkKeepsWhatAnotherCopyOfTheGameDidMeanwhile) {
    LoadFour();
    // Another copy adds a puzzle to Animals and deletes zoo.
    WriteFile(folder / "Animals.pz", FileOf({"Yak", "Gnu", "Ox"}));
    // The other copy's changes happen before the dialog opens.
    std::filesystem::remove(folder / "zoo.pz");
    {
        CategoryOptionsDialog options(categories, prompter);
        // OK with no mark changed writes nothing and shows no box: the added puzzle stays and zoo
        // is not recreated.
        Named<QPushButton>(options, "cmdOK")->click();
    }
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(File("Animals"), FileOf({"Yak", "Gnu", "Ox"}));
    EXPECT_EQ(File("zoo"), "<missing>");

    // A mark the player changes on such a file is made on the version the other copy left.
    WriteFile(folder / "Animals.pz", FileOf({"Yak", "Gnu", "Ox", "Elk"}));
    CategoryOptionsDialog options(categories, prompter);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Animals", false);
    prompter.Press("Options Saved");
    Named<QPushButton>(options, "cmdOK")->click();
    // The box names only Animals, the category whose changed mark met a file altered by the other
    // copy.
    EXPECT_EQ(prompter.Last().text.toStdString(),
              "Another program changed the files of these categories while the game ran. Your "
              "choice was saved in the versions it left:\n\nAnimals");
    EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Information);
    EXPECT_EQ(File("Animals"), FileOf({"Yak", "Gnu", "Ox", "Elk"}, false));
    EXPECT_FALSE(categories.Item("Animals")->Enabled());
    // The category now holds the four puzzles of the file it was saved into.
    EXPECT_EQ(categories.Item("Animals")->Count(), 4);
}

TEST_F(CategoryOptions, ANewTimeAloneIsNoChangeAndTheMarkIsSavedWithoutAWord) {
    LoadFour();
    const std::string path = folder / "Animals.pz";
    // Leaves the access time as it is and sets the change time 30 seconds ahead without touching
    // the contents.
    const timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 30, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    CategoryOptionsDialog options(categories, prompter);
    SetMark(*Named<QListWidget>(options, "lstCategories"), "Animals", false);
    Named<QPushButton>(options, "cmdOK")->click();
    // A newer time with the same contents is not taken as another program's change, so no box
    // appears.
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(File("Animals"), FileOf({"Yak", "Gnu"}, false));
}

// The file went away while the game ran: the category leaves the game, and no later choice
// brings the file back holding nothing but its marker line.
TEST_F(CategoryOptions, ACategoryWhoseFileWasRemovedIsToldAndLeavesTheGame) {
    LoadFour();
    std::filesystem::remove(folder / "Animals.pz");
    {
        CategoryOptionsDialog options(categories, prompter);
        SetMark(*Named<QListWidget>(options, "lstCategories"), "Animals", false);
        prompter.Press("Options Not Saved");
        Named<QPushButton>(options, "cmdOK")->click();
        // The dialog is still accepted when a category's file has been removed.
        EXPECT_EQ(options.result(), QDialog::Accepted);
    }
    // The box names the full path of the removed file.
    EXPECT_EQ(prompter.Last().text.toStdString(),
              "Another program removed the files of these categories, so they have left the "
              "game:\n\nAnimals (" +
                  folder / "Animals.pz" + ")");
    EXPECT_EQ(File("Animals"), "<missing>");
    // Of the four categories, only three remain in the library.
    EXPECT_EQ(categories.Count(), 3);

    CategoryOptionsDialog options(categories, prompter);
    EXPECT_EQ(Marks(*Named<QListWidget>(options, "lstCategories")),
              QStringList({"birds:1", "Café:1", "zoo:0"}));
    SetMark(*Named<QListWidget>(options, "lstCategories"), "zoo", true);
    Named<QPushButton>(options, "cmdOK")->click();
    EXPECT_EQ(File("Animals"), "<missing>");
    // Checking zoo later rewrites only zoo: it gains the standard marker set on, and no Animals
    // file reappears.
    EXPECT_EQ(File("zoo"), "Lion\r\nTiger\r\nCATEGORY=ON\r\n");
}

TEST_F(CategoryOptions, AnUnreadableCategorySaysSoInItsRow) {
    AddAll(categories, folder.Path(), {{"Films", FileOf({"Jaws"})}});
    // A directory named Odd.pz stands where a file is expected, so the category cannot be read.
    std::filesystem::create_directory(folder / "Odd.pz");
    categories.Add("Odd.pz", "Odd");
    CategoryOptionsDialog options(categories, prompter);
    // The unreadable category's row shows "(cannot be read)" after its name and is unchecked.
    EXPECT_EQ(Marks(*Named<QListWidget>(options, "lstCategories")),
              QStringList({"Films:1", "Odd (cannot be read):0"}));
}

// A file named ".pz" alone gives a category without a name, which no name can look up.
TEST_F(CategoryOptions, ACategoryWithoutANameTakesItsMarkToo) {
    AddAll(categories, folder.Path(), {{"Films", FileOf({"Jaws"})}});
    WriteFile(folder / ".pz", FileOf({"Nameless"}, false));
    categories.Add(".pz", "");
    CategoryOptionsDialog options(categories, prompter);
    // The nameless row sorts first, and its text is empty apart from the mark.
    ASSERT_EQ(Marks(*Named<QListWidget>(options, "lstCategories")), QStringList({":0", "Films:1"}));
    // The row is marked by its index, because its empty text cannot be searched for.
    Named<QListWidget>(options, "lstCategories")->item(0)->setCheckState(Qt::Checked);
    Named<QPushButton>(options, "cmdOK")->click();

    // The nameless category, second in the collection, takes the mark.
    EXPECT_TRUE(categories.Item(2)->Enabled());
    EXPECT_EQ(ReadFile(folder / ".pz"), FileOf({"Nameless"}, true));
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Jaws"}, true));
}

// A screen reader switches a row with its "Toggle" action; it must do what Space does, and a
// second use must undo the first.
class CategoryOptionsSwitch : public CategoryOptions, public ::testing::WithParamInterface<bool> {};

TEST_P(CategoryOptionsSwitch, ARowsMarkFlipsByToggleAsBySpace) {
    const bool byToggle = GetParam();
    LoadFour();
    CategoryOptionsDialog options(categories, prompter);
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    QListWidget& list = *Named<QListWidget>(options, "lstCategories");
    const auto found = list.findItems("Animals", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const int row = list.row(found.front());
    // The list gets focus and the Animals row is made current, so a Space key press switches that
    // row.
    list.setFocus();
    list.setCurrentRow(row);
    // The list's accessible child at the row's index stands for that row, as a screen reader sees
    // it.
    QAccessibleInterface* rowReader = QAccessible::queryAccessibleInterface(&list)->child(row);
    ASSERT_NE(rowReader, nullptr);
    ASSERT_NE(rowReader->actionInterface(), nullptr);
    EXPECT_EQ(rowReader->text(QAccessible::Name), "Animals");
    // Animals starts checked, so the first switch must uncheck it.
    ASSERT_TRUE(rowReader->state().checked);

    const auto flip = [&] {
        if (byToggle) {
            rowReader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            QTest::keyClick(&list, Qt::Key_Space);
        }
    };
    flip();
    EXPECT_EQ(found.front()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(rowReader->state().checked);
    // Switching does not move the current row.
    EXPECT_EQ(list.currentRow(), row);
    flip();
    EXPECT_EQ(found.front()->checkState(), Qt::Checked);

    // A third switch leaves Animals unchecked, and OK must save that state.
    flip();
    Named<QPushButton>(options, "cmdOK")->click();
    EXPECT_FALSE(categories.Item("Animals")->Enabled());
}

// The name function labels the two runs "Space" and "Toggle" in the test output.
INSTANTIATE_TEST_SUITE_P(Ways, CategoryOptionsSwitch, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Toggle" : "Space"; });
