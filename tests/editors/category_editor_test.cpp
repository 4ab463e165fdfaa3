// The category editor: rows with counts and the total, and Add, Edit (through the puzzle editor),
// Rename and Delete Category, each reaching the collection and the category files at once.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "Announcer.h"
#include "CategoryEditor.h"
#include "LibraryDialogs.h"
#include "PuzzleEditor.h"
#include "Translations.h"
#include "editors_support.h"

using namespace editortest;
using Answer = Prompter::Answer;
using Names = std::vector<std::string>;

namespace {

// This is the full refusal text for a name that breaks the rule. Both the add cases and the rename
// cases compare against it whole.
const QString kInvalidName =
    QStringLiteral("The name you typed is invalid.\n\nA category name can contain up to 20 "
                   "characters, including spaces.\nBut, it cannot contain any of the following "
                   "characters: \\ / : * ? \" < > |");

// Names come back in the library's own collection order, not in the editor's sorted row order.
// Several tests rely on the two differing.
Names NamesOf(const CategoryLibrary& categories) {
    Names names;
    for (const auto& category : categories) {
        names.push_back(category->CategoryName());
    }
    return names;
}

// The plain name of the category in the selected row, the one Edit Category opens; "" with none.
std::string SelectedCategory(const CategoryEditor& editor) {
    // The plain name is read from the row's UserRole data, because the row text carries a count
    // such as " (2)" after the name.
    const QListWidgetItem* row = Named<QListWidget>(editor, "lstCategories")->currentItem();
    return row == nullptr ? std::string() : row->data(Qt::UserRole).toByteArray().toStdString();
}

class CategoryEditorTest : public EditorTest {
protected:
    // Films (2 puzzles, off), Songs (1), in that collection order.
    void LoadFilmsAndSongs() {
        // Films is written off (false) and Songs on, and they are added in that order, which fixes
        // the collection order later tests compare against.
        AddAll(categories, folder.Path(), {{"Films", kFilms}, {"Songs", FileOf({"Yesterday"})}});
    }
    std::unique_ptr<CategoryEditor> Open() {
        return std::make_unique<CategoryEditor>(categories, prompter);
    }

    const std::string kFilms = FileOf({"Jaws", "Alien"}, false);
    // The library is built on the fixture's folder, so each test starts from that folder's files.
    // The editor opened by Open() works on this same library.
    CategoryLibrary categories{folder.Path()};
};

} // namespace

// Rows sort without regard to case: Alpha, beta, delta, Gamma. The total is 5+0+7+12=24. A
// category with no puzzles shows "(Empty)" rather than "(0)".
TEST_F(CategoryEditorTest, RowsShowNamesWithCountsSortedWithoutRegardToCaseAndTheTotal) {
    AddAll(categories, folder.Path(),
           {{"beta", FileOf({"1", "2", "3", "4", "5"})},
            {"Alpha", "CATEGORY=ON\r\n"},
            {"Gamma", FileOf({"1", "2", "3", "4", "5", "6", "7"})},
            {"delta", FileOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"})}});
    auto editor = Open();

    EXPECT_EQ(editor->windowTitle(), "Edit Categories");
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Alpha (Empty)", "beta (5)", "delta (12)", "Gamma (7)"}));
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "24 Total Puzzles");
    // Opening the editor selects the first row.
    EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->currentRow(), 0);
    EXPECT_EQ(SelectedCategory(*editor), "Alpha");
    Named<QListWidget>(*editor, "lstCategories")->setCurrentRow(2);
    EXPECT_EQ(SelectedCategory(*editor), "delta") << "the name follows the selected row";
    // Opening and moving the selection show no box at all.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(CategoryEditorTest, NoCategoriesGiveNoRowsAndAZeroTotal) {
    auto editor = Open();
    EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->count(), 0);
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "0 Total Puzzles");
    // With no rows, the selected name is the empty string and no category is opened.
    EXPECT_EQ(SelectedCategory(*editor), "") << "no row, no category to edit";
}

// Another copy of the game on the same folder adds a category with a puzzle and renames the one
// selected: coming back to the dialog shows both, and the selection follows the rename.
TEST_F(CategoryEditorTest, ComingBackShowsWhatAnotherCopyChangedAndKeepsTheSelection) {
    LoadFilmsAndSongs();
    auto editor = Open();
    auto* list = Named<QListWidget>(*editor, "lstCategories");
    ASSERT_TRUE(SelectRow(*list, "Songs (1)"));

    // A second library on the same folder makes the changes. The editor shows them once it is
    // activated again.
    CategoryLibrary other(folder.Path());
    AddAll(other, folder.Path(), {{"Toys", FileOf({"Kite"})}});
    Activate(*editor);
    EXPECT_EQ(Rows(*list), QStringList({"Films (2)", "Songs (1)", "Toys (1)"}));
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "4 Total Puzzles");
    EXPECT_EQ(SelectedCategory(*editor), "Songs");

    // The second library first takes up the Songs.pz the editor's library wrote, so that it can
    // rename it to Tunes.
    other.Add("Songs.pz", "Songs");
    other.Rename("Songs", "Tunes");
    Activate(*editor);
    EXPECT_EQ(Rows(*list), QStringList({"Films (2)", "Toys (1)", "Tunes (1)"}));
    // The selection moves to Tunes, the new name of the category that was selected, not to
    // whatever row now sits at Songs' old index.
    EXPECT_EQ(SelectedCategory(*editor), "Tunes");
    // The editor's library itself picked up both changes, with Toys and Tunes following Films.
    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Toys", "Tunes"}));
    EXPECT_TRUE(prompter.shown.empty());
}

// Add Category with names that keep or break the name rule.
struct NameCase {
    const char* typed;
    bool valid;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

// The limit is 20 characters: "Twenty characters ok" has exactly 20 and "Twenty-one characters"
// has 21. Spaces at either end are kept, and the file name uses them as typed. Each of the nine
// forbidden characters gets a case of its own.
const NameCase kNames[] = {
    {"Twenty characters ok", true}, // exactly 20
    {"Twenty-one characters", false},
    {"Rock & Roll 1960's!", true},
    {" Spaced  out ", true},
    {"Café crème", true},
    {"AC\\DC", false},
    {"Either/Or", false},
    {"Time: 10", false},
    {"*Stars", false},
    {"Why?", false},
    {"Say \"hi\"", false},
    {"<Tags", false},
    {"Tags>", false},
    {"Pipe|", false},
};

class TypedCategoryName : public CategoryEditorTest,
                          public ::testing::WithParamInterface<NameCase> {};

TEST_P(TypedCategoryName, AddCategoryAddsAnEmptyEnabledCategoryOrRefusesTheName) {
    const NameCase& c = GetParam();
    AddAll(categories, folder.Path(), {{"Films", FileOf({"Jaws", "Alien"})}});
    auto editor = Open();
    // Answers are queued before the click that shows the boxes. Type answers the input box, and
    // Press answers the refusal box that follows an invalid name.
    prompter.Type("New Category", QString::fromUtf8(c.typed));
    if (!c.valid) {
        prompter.Press("Invalid Name");
    }
    Named<QPushButton>(*editor, "cmdAdd")->click();

    // front() is the first box shown, the name prompt, which is offered empty.
    EXPECT_EQ(prompter.shown.front().text, "Enter the name of the category");
    EXPECT_EQ(prompter.shown.front().defaultText, "");
    // The total stays 2 either way, since a new category holds no puzzles.
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "2 Total Puzzles");
    if (c.valid) {
        const std::string name = std::string(c.typed);
        const QString row = QString::fromUtf8(c.typed) + " (Empty)";
        EXPECT_TRUE(Rows(*Named<QListWidget>(*editor, "lstCategories")).contains(row));
        EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->currentItem()->text(), row);
        EXPECT_EQ(SelectedCategory(*editor), name);
        EXPECT_EQ(NamesOf(categories), (Names{"Films", name}));
        // File names on disk are UTF-8, whatever the files hold.
        EXPECT_EQ(ReadFile(folder / (std::string(c.typed) + ".pz")), "CATEGORY=ON\r\n");
        EXPECT_TRUE(categories.Item(name)->Enabled());
    } else {
        EXPECT_EQ(prompter.Last().text, kInvalidName);
        EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Information);
        EXPECT_EQ(prompter.Last().buttons, Prompter::Buttons::OK);
        EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")), QStringList({"Films (2)"}));
        // A refused name leaves no file behind.
        EXPECT_EQ(ListFolder(folder.Path()), Names{"Films.pz"});
    }
}

// The same names as the new name of a category: the file takes the name and keeps its bytes, or
// the name is refused and nothing changes.
TEST_P(TypedCategoryName, RenameCategoryRenamesOrRefusesTheName) {
    const NameCase& c = GetParam();
    AddAll(categories, folder.Path(), {{"Films", kFilms}});
    auto editor = Open();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Films (2)"));
    prompter.Type("Rename Category", QString::fromUtf8(c.typed));
    if (!c.valid) {
        prompter.Press("Invalid Name");
    }
    Named<QPushButton>(*editor, "cmdRename")->click();

    if (c.valid) {
        const std::string name = std::string(c.typed);
        EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
                  QStringList({QString::fromUtf8(c.typed) + " (2)"}));
        EXPECT_EQ(NamesOf(categories), (Names{name}));
        EXPECT_EQ(ListFolder(folder.Path()), (Names{std::string(c.typed) + ".pz"}));
        // A rename moves the file and does not rewrite it, so its bytes match kFilms exactly.
        EXPECT_EQ(ReadFile(folder / (std::string(c.typed) + ".pz")), kFilms);
    } else {
        EXPECT_EQ(prompter.Last().text, kInvalidName);
        EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")), QStringList({"Films (2)"}));
        EXPECT_EQ(NamesOf(categories), (Names{"Films"}));
        EXPECT_EQ(ListFolder(folder.Path()), Names{"Films.pz"});
        // On a refusal the original file keeps its name and bytes.
        EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedCategoryName, ::testing::ValuesIn(kNames));

TEST_F(CategoryEditorTest, CancellingAddOrRenameChangesNothingAndSaysNothing) {
    LoadFilmsAndSongs();
    auto editor = Open();
    // An empty answer is how the prompter reports Cancel (compare the Cancel case of the input box
    // tests). So each click shows only its input box and then stops.
    prompter.Type("New Category", "").Type("Rename Category", "");
    Named<QPushButton>(*editor, "cmdAdd")->click();
    Named<QPushButton>(*editor, "cmdRename")->click();
    // Two boxes means that neither the add nor the rename went on to a refusal or any other box.
    EXPECT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Songs"}));
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Films.pz", "Songs.pz"}));
}

// A Songs.pz the library did not hold is adopted, not overwritten. Its row shows the file's 2
// puzzles, and the total becomes 1+2=3.
TEST_F(CategoryEditorTest, AddOverAStrayFileShowsThePuzzlesItHolds) {
    AddAll(categories, folder.Path(), {{"Films", FileOf({"Jaws"})}});
    WriteFile(folder / "Songs.pz", FileOf({"Yesterday", "Help"}));
    auto editor = Open();
    prompter.Type("New Category", "Songs");
    Named<QPushButton>(*editor, "cmdAdd")->click();
    EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->currentItem()->text(), "Songs (2)");
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "3 Total Puzzles");
}

// A name another category has, in any letter case, is refused before anything changes.
struct InUseCase {
    const char* what;
    bool rename; // rename the selected category instead of adding one
    const char* selected;
    const char* typed;
    const char* holder; // the category that has the name
};

void PrintTo(const InUseCase& c, std::ostream* out) {
    *out << c.what;
}

// Holder is the existing name as stored. The message quotes it in its own case, so typing "films"
// reports "Films". The accented cases require case folding beyond ASCII letters.
const InUseCase kInUse[] = {
    {"add, same letters in lower case", false, "", "films", "Films"},
    {"add, same name", false, "", "Songs", "Songs"},
    {"add, accented letters in upper case", false, "", "CAFÉ", "Café"},
    {"rename onto another category in another case", true, "Songs (1)", "FILMS", "Films"},
    {"rename onto another accented category", true, "Films (2)", "café", "Café"},
};

class CategoryNameInUse : public CategoryEditorTest,
                          public ::testing::WithParamInterface<InUseCase> {};

TEST_P(CategoryNameInUse, IsRefusedWithAMessageAndNothingChanges) {
    const InUseCase& c = GetParam();
    AddAll(
        categories, folder.Path(),
        {{"Films", kFilms}, {"Songs", FileOf({"Yesterday"})}, {std::string("Café"), FileOf({})}});
    const auto filesBefore = ListFolder(folder.Path());
    auto editor = Open();
    if (c.rename) {
        ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), c.selected));
        prompter.Type("Rename Category", QString::fromUtf8(c.typed));
    } else {
        prompter.Type("New Category", QString::fromUtf8(c.typed));
    }
    // One Press is enough, because the refusal comes straight after the input box, before anything
    // is written.
    prompter.Press("Name In Use");
    (c.rename ? Named<QPushButton>(*editor, "cmdRename") : Named<QPushButton>(*editor, "cmdAdd"))
        ->click();

    EXPECT_EQ(prompter.Last().text, QStringLiteral("There is already a category named \"") +
                                        QString::fromUtf8(c.holder) +
                                        QStringLiteral("\".\n\nPlease choose another name."));
    // The collection order and the file list are unchanged, which shows the check runs before any
    // file is touched.
    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Songs", std::string("Café")}));
    EXPECT_EQ(ListFolder(folder.Path()), filesBefore);
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Café (Empty)", "Films (2)", "Songs (1)"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CategoryNameInUse, ::testing::ValuesIn(kInUse));

// Rename Category: the file takes the new name with its bytes unchanged.
struct RenameCase {
    const char* what;
    const char* from; // UTF-8
    const char* to;
    const char* row; // the renamed category's row
};

void PrintTo(const RenameCase& c, std::ostream* out) {
    *out << c.what;
}

const RenameCase kRenames[] = {
    {"a new name", "Films", "Movies", "Movies (2)"},
    {"accented names", "Café", "Crème brûlée", "Crème brûlée (2)"},
    {"a change of letter case alone", "Films", "FILMS", "FILMS (2)"},
};

class CategoryRename : public CategoryEditorTest,
                       public ::testing::WithParamInterface<RenameCase> {};

TEST_P(CategoryRename, GivesTheFileTheNewNameAndKeepsItsBytes) {
    const RenameCase& c = GetParam();
    // The content holds a non-ASCII byte, two puzzles and an off flag. The bytes must survive the
    // rename, and the row must read "(2)".
    const std::string content = "Cr\xEApes\r\nJaws\r\nCATEGORY=OFF\r\n";
    const std::string from = std::string(c.from);
    const std::string to = std::string(c.to);
    AddAll(categories, folder.Path(), {{from, content}, {"Songs", FileOf({"Yesterday"})}});
    auto editor = Open();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"),
                          QString::fromUtf8(c.from) + " (2)"));
    prompter.Type("Rename Category", QString::fromUtf8(c.to));
    Named<QPushButton>(*editor, "cmdRename")->click();

    EXPECT_EQ(prompter.shown.front().text, "Enter the new name of the category");
    EXPECT_EQ(prompter.shown.front().defaultText, QString::fromUtf8(c.from));
    // The renamed category moves to the end of the collection order, after Songs.
    EXPECT_EQ(NamesOf(categories), (Names{"Songs", to}));
    // File names on disk are UTF-8; the content keeps its Windows-1252 bytes.
    const std::string toFile = std::string(c.to) + ".pz";
    EXPECT_EQ(ListFolder(folder.Path()), (Names{toFile, "Songs.pz"}));
    EXPECT_EQ(ReadFile(folder / toFile), content);
    // The enabled flag is read from the file's CATEGORY=OFF line, so it stays off under the new
    // name.
    EXPECT_FALSE(categories.Item(to)->Enabled());
    EXPECT_TRUE(
        Rows(*Named<QListWidget>(*editor, "lstCategories")).contains(QString::fromUtf8(c.row)));
    // Every new name here sorts before "Songs", so row 0 is the renamed category, and it stays
    // selected.
    EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->currentRow(), 0);
    EXPECT_EQ(SelectedCategory(*editor), Named<QListWidget>(*editor, "lstCategories")
                                             ->item(0)
                                             ->data(Qt::UserRole)
                                             .toByteArray()
                                             .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, CategoryRename, ::testing::ValuesIn(kRenames));

TEST_F(CategoryEditorTest, RenamingToTheSameNameChangesNothing) {
    LoadFilmsAndSongs();
    auto editor = Open();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Films (2)"));
    prompter.Type("Rename Category", "Films"); // OK on the offered name
    Named<QPushButton>(*editor, "cmdRename")->click();

    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Songs"})) << "not moved to the end";
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Films.pz", "Songs.pz"}));
    EXPECT_EQ(prompter.TakeMessages().size(), 0u);
}

// Movies.pz already exists on disk but is not in the library. The rename must not overwrite it,
// and it must report the failure with a warning.
TEST_F(CategoryEditorTest, RenameOntoAStrayFileIsToldAndLosesNothing) {
    LoadFilmsAndSongs();
    WriteFile(folder / "Movies.pz", "not a category of ours");
    auto editor = Open();
    editor->show();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Films (2)"));
    prompter.Type("Rename Category", "Movies").Press("Category Not Renamed");
    Named<QPushButton>(*editor, "cmdRename")->click();

    EXPECT_TRUE(prompter.Last().text.startsWith(
        "The category \"Films\" could not be renamed to \"Movies\"."))
        << prompter.Last();
    EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Warning);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Songs"}));
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
    EXPECT_EQ(ReadFile(folder / "Movies.pz"), "not a category of ours");
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (2)", "Songs (1)"}));
    Named<QPushButton>(*editor, "cmdOK")->click();
}

TEST_F(CategoryEditorTest, WhyARenameFailedIsToldInThePlayersLanguage) {
    QObject owner;
    // German must actually be installed for the expected wording below to hold. The assert stops
    // the test otherwise.
    ASSERT_EQ(Translations::Install(owner, QLocale(QStringLiteral("de_DE"))), "de");
    LoadFilmsAndSongs();
    WriteFile(folder / "Movies.pz", "not a category of ours");
    auto editor = Open();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Films (2)"));
    // The boxes are matched by their German titles.
    prompter.Type("Kategorie umbenennen", "Movies").Press("Kategorie nicht umbenannt");
    Named<QPushButton>(*editor, "cmdRename")->click();

    // The library's failure is worded here, around what the system said.
    const QString path = QString::fromStdString(folder / "Movies.pz");
    // The prefix is translated, while the path and the system's own error text follow as given:
    // "File exists" stays in English.
    EXPECT_TRUE(prompter.Last().text.endsWith(
        QStringLiteral("\n\nDatei bereits vorhanden: %1: File exists").arg(path)))
        << prompter.Last();
    // No English wording from the library is left in the message.
    EXPECT_FALSE(prompter.Last().text.contains(QStringLiteral("already exists")));
    Named<QPushButton>(*editor, "cmdOK")->click();
}

// Each answer gets its own folder and library, so the Yes pass starts again from both categories.
// The shared prompter's Last() is the newest box.
TEST_F(CategoryEditorTest, DeleteAsksFirstAndOnlyYesDeletes) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        ProgramFolder own;
        CategoryLibrary library(own.Path());
        AddAll(library, own.Path(), {{"Films", kFilms}, {"Songs", FileOf({"Yesterday"})}});
        CategoryEditor editor(library, prompter);
        ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), "Songs (1)"));
        prompter.Press("Delete Category?", answer);
        Named<QPushButton>(editor, "cmdDelete")->click();

        const Box& question = prompter.Last();
        EXPECT_EQ(question.text,
                  "Are you sure you want to delete the Songs category and all of its puzzles?");
        EXPECT_EQ(question.icon, Prompter::Icon::Question);
        EXPECT_EQ(question.buttons, Prompter::Buttons::YesNo);
        if (answer == Answer::Yes) {
            EXPECT_EQ(NamesOf(library), Names{"Films"});
            EXPECT_EQ(ListFolder(own.Path()), Names{"Films.pz"});
            EXPECT_EQ(Rows(*Named<QListWidget>(editor, "lstCategories")),
                      QStringList({"Films (2)"}));
            EXPECT_EQ(Named<QLabel>(editor, "lblTotal")->text(), "2 Total Puzzles");
        } else {
            EXPECT_EQ(NamesOf(library), (Names{"Films", "Songs"}));
            EXPECT_EQ(ListFolder(own.Path()), (Names{"Films.pz", "Songs.pz"}));
        }
    }
}

// A screen reader hears what became of each action (Announcer messages; the refusals are message
// boxes, which it reads itself).
TEST_F(CategoryEditorTest, AddRenameAndDeleteAreToldToAScreenReader) {
    AddAll(categories, folder.Path(), {{"Films", kFilms}});
    auto editor = Open();
    // The editor is shown and made active before anything is announced, and the test waits for it
    // to be active.
    editor->show();
    QApplication::setActiveWindow(editor.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    // Pending events are processed before reading, so an announcement delivered through the event
    // loop is in place.
    const auto said = [&] {
        QCoreApplication::processEvents();
        return Announcer::LastMessage(*editor);
    };
    prompter.Type("New Category", "Sports");
    Named<QPushButton>(*editor, "cmdAdd")->click();
    EXPECT_EQ(said(), "Category Sports added.");
    prompter.Type("Rename Category", "Games");
    Named<QPushButton>(*editor, "cmdRename")->click();
    EXPECT_EQ(said(), "Category Sports renamed to Games.");
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Games (Empty)"));
    prompter.Press("Delete Category?", Answer::Yes);
    Named<QPushButton>(*editor, "cmdDelete")->click();
    EXPECT_EQ(said(), "Category Games deleted.");
}

TEST_F(CategoryEditorTest, DeletingACategoryWhoseFileIsAlreadyGoneIsNoFailure) {
    LoadFilmsAndSongs();
    auto editor = Open();
    // The file is removed after the editor has opened, so the library still lists Songs when
    // Delete runs.
    std::filesystem::remove(folder / "Songs.pz");
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Songs (1)"));
    prompter.Press("Delete Category?", Answer::Yes);
    Named<QPushButton>(*editor, "cmdDelete")->click();

    // Only the Yes/No question was shown: a missing file is treated as already deleted.
    EXPECT_EQ(prompter.TakeMessages().size(), 1u) << "only the question";
    EXPECT_EQ(NamesOf(categories), Names{"Films"});
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")), QStringList({"Films (2)"}));
}

TEST_F(CategoryEditorTest, EditCategoryOpensThePuzzleEditorAndTheCountsFollowIt) {
    LoadFilmsAndSongs();
    auto editor = Open();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Songs (1)"));
    // Two input answers are queued, one for each click on the puzzle editor's Add button.
    prompter.Type("New Puzzle", "Help").Type("New Puzzle", "Let it be");

    // The watcher is set before the click, because the modal puzzle editor keeps cmdEdit's click
    // from returning until it closes.
    WhenModalOpens<PuzzleEditor> puzzleEditor([&](PuzzleEditor& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Songs");
        EXPECT_EQ(dialog.parentWidget(), editor.get());
        Named<QPushButton>(dialog, "cmdAdd")->click();
        Named<QPushButton>(dialog, "cmdAdd")->click();
        Named<QPushButton>(dialog, "cmdOK")->click();
    });
    Named<QPushButton>(*editor, "cmdEdit")->click();

    ASSERT_TRUE(puzzleEditor.Reached());
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (2)", "Songs (3)"}));
    // Songs goes from 1 to 3 puzzles, so the total becomes 2+3=5. The file lists the puzzles
    // sorted.
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "5 Total Puzzles");
    EXPECT_EQ(ReadFile(folder / "Songs.pz"), FileOf({"Help", "Let it be", "Yesterday"}));
    // Back in the list, the category just edited stays selected, and Rename acts on it.
    EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->currentRow(), 1);
    EXPECT_EQ(SelectedCategory(*editor), "Songs");
    prompter.Type("Rename Category", "Tunes");
    Named<QPushButton>(*editor, "cmdRename")->click();
    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Tunes"}));
}

// No row is chosen, so Edit opens the first row, Films. Cancel throws away the added Heat.
TEST_F(CategoryEditorTest, PuzzleEditorCancelLeavesCountsAndFileAsBefore) {
    LoadFilmsAndSongs();
    auto editor = Open();
    prompter.Type("New Puzzle", "Heat");
    WhenModalOpens<PuzzleEditor> puzzleEditor([&](PuzzleEditor& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Films");
        Named<QPushButton>(dialog, "cmdAdd")->click();
        Named<QPushButton>(dialog, "cmdCancel")->click();
    });
    Named<QPushButton>(*editor, "cmdEdit")->click();

    ASSERT_TRUE(puzzleEditor.Reached());
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (2)", "Songs (1)"}));
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "3 Total Puzzles");
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
}

TEST_F(CategoryEditorTest, DeletingEveryPuzzleShowsTheCategoryAsEmpty) {
    LoadFilmsAndSongs();
    auto editor = Open();
    WhenModalOpens<PuzzleEditor> puzzleEditor([&](PuzzleEditor& dialog) {
        // Row 0 is deleted until the view is empty.
        while (RowCount(*Named<QListView>(dialog, "lstPhrases")) > 0) {
            SetCurrentRow(*Named<QListView>(dialog, "lstPhrases"), 0);
            Named<QPushButton>(dialog, "cmdDeletePuzzle")->click();
        }
        Named<QPushButton>(dialog, "cmdOK")->click();
    });
    Named<QPushButton>(*editor, "cmdEdit")->click();
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (Empty)", "Songs (1)"}));
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "1 Total Puzzles");
    // With every puzzle gone, the file keeps only the off flag that Films had. The total is Songs'
    // 1.
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "CATEGORY=OFF\r\n");
}

TEST_F(CategoryEditorTest, DoubleClickOnARowOpensThatCategory) {
    LoadFilmsAndSongs();
    auto editor = Open();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    QString opened;
    WhenModalOpens<PuzzleEditor> puzzleEditor([&](PuzzleEditor& dialog) {
        opened = dialog.windowTitle();
        Named<QPushButton>(dialog, "cmdCancel")->click();
    });
    QListWidget& list = *Named<QListWidget>(*editor, "lstCategories");
    // Row 1 is Songs. A click first, then a double click, at the centre of its rectangle, as a
    // player would.
    const QPoint songs = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, songs);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, songs);

    EXPECT_TRUE(puzzleEditor.Reached());
    EXPECT_EQ(opened, "Edit Songs");
    editor->close();
}

TEST_F(CategoryEditorTest, EditRenameAndDeleteWithAnEmptyListChangeNothing) {
    AddAll(categories, folder.Path(), {{"Films", kFilms}});
    auto editor = Open();
    prompter.Press("Delete Category?", Answer::Yes);
    Named<QPushButton>(*editor, "cmdDelete")->click();
    // Deleting the only category empties the list, which leaves no current row.
    ASSERT_EQ(Named<QListWidget>(*editor, "lstCategories")->count(), 0);
    // A stray file of the deleted category's name, so that acting on that name would show.
    WriteFile(folder / "Films.pz", kFilms);

    // This watcher must never fire: with no row there is no category for Edit to open.
    WhenModalOpens<PuzzleEditor> never([](PuzzleEditor&) {});
    Named<QPushButton>(*editor, "cmdEdit")->click();
    Named<QPushButton>(*editor, "cmdRename")->click();
    Named<QPushButton>(*editor, "cmdDelete")->click();

    EXPECT_FALSE(never.Reached());
    // Rename shows no input box and Delete no question when nothing is selected.
    EXPECT_EQ(prompter.shown.size(), 1u) << "only the first question";
    EXPECT_EQ(categories.Count(), 0);
    // Films.pz is rewritten with kFilms after the delete. An action that fell back on the deleted
    // name would change this file.
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "0 Total Puzzles");
}

TEST_F(CategoryEditorTest, EachRowActsOnTheCategoryItShowsAfterAddsAndRenames) {
    // "Films (1990) (3)" sorts before "Films (5)" although "Films" sorts before "Films (1990)",
    // so a row's text and its plain name do not sort alike.
    AddAll(categories, folder.Path(),
           {{"songs", FileOf({"Yesterday"})},
            {"Films", FileOf({"a", "b", "c", "d", "e"})},
            {"Films (1990)", FileOf({"Ghost", "Total Recall", "Misery"})}});
    auto editor = Open();
    // Art is added first and is selected. The rename answer is used after "songs (1)" has been
    // selected.
    prompter.Type("New Category", "Art").Type("Rename Category", "Ballads");
    Named<QPushButton>(*editor, "cmdAdd")->click();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "songs (1)"));
    Named<QPushButton>(*editor, "cmdRename")->click();
    ASSERT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Art (Empty)", "Ballads (1)", "Films (1990) (3)", "Films (5)"}));
    // Added and renamed categories both go to the end of the collection order, which now differs
    // from the row order.
    ASSERT_EQ(NamesOf(categories), (Names{"Films", "Films (1990)", "Art", "Ballads"}));

    const Names plain = {"Art", "Ballads", "Films (1990)", "Films"};
    // Each row must open the category named in its own UserRole data. The label and the puzzle
    // count are compared against the library.
    for (int row = 0; row < 4; ++row) {
        const std::string& name = plain[static_cast<std::size_t>(row)];
        Named<QListWidget>(*editor, "lstCategories")->setCurrentRow(row);
        EXPECT_EQ(SelectedCategory(*editor), name);
        WhenModalOpens<PuzzleEditor> puzzleEditor([&](PuzzleEditor& dialog) {
            EXPECT_EQ(Named<QLabel>(dialog, "lblCategory")->text(), QString::fromStdString(name));
            EXPECT_EQ(RowCount(*Named<QListView>(dialog, "lstPhrases")),
                      categories.Item(name)->Count());
            Named<QPushButton>(dialog, "cmdCancel")->click();
        });
        Named<QPushButton>(*editor, "cmdEdit")->click();
        EXPECT_TRUE(puzzleEditor.Reached()) << name;
    }

    // Deleting "Films (5)" must remove Films and leave Films (1990), which the message and the
    // remaining files both show.
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Films (5)"));
    prompter.Press("Delete Category?", Answer::Yes);
    Named<QPushButton>(*editor, "cmdDelete")->click();
    EXPECT_EQ(prompter.Last().text,
              "Are you sure you want to delete the Films category and all of its puzzles?");
    EXPECT_EQ(NamesOf(categories), (Names{"Films (1990)", "Art", "Ballads"}));
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Art.pz", "Ballads.pz", "Films (1990).pz"}));
}

TEST_F(CategoryEditorTest, TextOutsideWindows1252IsRefusedForNames) {
    LoadFilmsAndSongs();
    auto editor = Open();
    // Both refusals are queued before either click. The message names the offending character
    // followed by a line break.
    prompter.Type("New Category", "Ω Team").Press("Invalid Characters");
    prompter.Type("Rename Category", "Films 🎬").Press("Invalid Characters");
    Named<QPushButton>(*editor, "cmdAdd")->click();
    EXPECT_TRUE(prompter.Last().text.contains(": Ω\n")) << prompter.Last();
    Named<QPushButton>(*editor, "cmdRename")->click();
    EXPECT_TRUE(prompter.Last().text.contains(": 🎬\n")) << prompter.Last();

    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Songs"}));
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Films.pz", "Songs.pz"}));
}

TEST_F(CategoryEditorTest, FailuresInAReadOnlyFolderAreToldAndNothingIsLost) {
    LoadFilmsAndSongs();
    const std::string songs = ReadFile(folder / "Songs.pz");
    auto editor = Open();
    editor->show();
    // The folder is made immutable only after the editor has opened and read it. Every later add,
    // rename and delete then fails at the file system.
    ImmutableFolder immutable(folder.Path());
    // Where the attribute cannot be set, the shown editor is closed before the skip.
    if (!immutable.Supported()) {
        editor->close();
        GTEST_SKIP() << "chattr +i is not available here";
    }

    // Row 1 is selected before each action. After a failure the lists are rebuilt and the
    // selection returns to row 0.
    Named<QListWidget>(*editor, "lstCategories")->setCurrentRow(1);
    prompter.Type("New Category", "Quiz").Press("Category Not Added");
    Named<QPushButton>(*editor, "cmdAdd")->click();
    EXPECT_TRUE(prompter.Last().text.startsWith("The category \"Quiz\" could not be added."))
        << prompter.Last();
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (2)", "Songs (1)"}));
    EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->currentRow(), 0)
        << "the lists were rebuilt";

    Named<QListWidget>(*editor, "lstCategories")->setCurrentRow(1);
    prompter.Type("Rename Category", "Movies").Press("Category Not Renamed");
    Named<QPushButton>(*editor, "cmdRename")->click();
    EXPECT_TRUE(prompter.Last().text.startsWith(
        "The category \"Songs\" could not be renamed to \"Movies\"."))
        << prompter.Last();

    Named<QListWidget>(*editor, "lstCategories")->setCurrentRow(1);
    // Two answers are queued: Yes for the question, then one for the failure box that follows it.
    prompter.Press("Delete Category?", Answer::Yes).Press("Category Not Deleted");
    Named<QPushButton>(*editor, "cmdDelete")->click();
    EXPECT_TRUE(prompter.Last().text.startsWith("The category \"Songs\" could not be deleted."))
        << prompter.Last();
    EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Warning);

    EXPECT_TRUE(editor->isVisible()) << "the dialog stays open";
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (2)", "Songs (1)"}));
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "3 Total Puzzles");
    EXPECT_EQ(Named<QListWidget>(*editor, "lstCategories")->currentRow(), 0)
        << "the lists were rebuilt";
    EXPECT_EQ(NamesOf(categories), (Names{"Films", "Songs"}));
    EXPECT_EQ(ListFolder(folder.Path()), (Names{"Films.pz", "Songs.pz"}));
    EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
    // Both files keep their bytes after all three failures.
    EXPECT_EQ(ReadFile(folder / "Songs.pz"), songs);
    Named<QPushButton>(*editor, "cmdCancel")->click();
}

// OK, Cancel, Esc and the title bar's close box all only close the editor.
TEST_F(CategoryEditorTest, EveryWayOfClosingOnlyClosesAndEveryChangeStaysInForce) {
    // Each way of closing gets its own folder and library. The add and the rename already made
    // must stay in force whichever way closes the dialog.
    for (const char* way : {"OK", "Cancel", "Esc", "close box"}) {
        SCOPED_TRACE(way);
        ProgramFolder own;
        CategoryLibrary library(own.Path());
        AddAll(library, own.Path(), {{"Films", kFilms}});
        CategoryEditor editor(library, prompter);
        editor.show();
        prompter.Type("New Category", "Quiz").Type("Rename Category", "Movies");
        Named<QPushButton>(editor, "cmdAdd")->click();
        ASSERT_TRUE(SelectRow(*Named<QListWidget>(editor, "lstCategories"), "Films (2)"));
        Named<QPushButton>(editor, "cmdRename")->click();
        const std::string how = way;
        if (how == "OK") {
            Named<QPushButton>(editor, "cmdOK")->click();
        } else if (how == "Cancel") {
            Named<QPushButton>(editor, "cmdCancel")->click();
        } else if (how == "Esc") {
            // Esc is sent to the list, a key press inside the dialog rather than a click on a
            // button.
            QTest::keyClick(Named<QListWidget>(editor, "lstCategories"), Qt::Key_Escape);
        } else {
            editor.close();
        }

        EXPECT_FALSE(editor.isVisible());
        // Quiz and then Movies: the renamed Films moved to the end of the collection order.
        EXPECT_EQ(NamesOf(library), (Names{"Quiz", "Movies"}));
        EXPECT_EQ(ListFolder(own.Path()), (Names{"Movies.pz", "Quiz.pz"}));
    }
}

// The way the main window opens it: modal, with the puzzle editor modal over it.
TEST_F(CategoryEditorTest, ModalCategoryEditorReachesItsModalPuzzleEditor) {
    LoadFilmsAndSongs();
    prompter.Type("New Puzzle", "Heat");
    bool puzzleEditorReached = false;
    WhenModalOpens<CategoryEditor> categoryEditor([&](CategoryEditor& dialog) {
        ASSERT_TRUE(SelectRow(*Named<QListWidget>(dialog, "lstCategories"), "Films (2)"));
        // The inner watcher is set up inside the outer callback, because the puzzle editor can
        // only open while the category editor's modal loop is running.
        WhenModalOpens<PuzzleEditor> puzzleEditor([](PuzzleEditor& inner) {
            Named<QPushButton>(inner, "cmdAdd")->click();
            Named<QPushButton>(inner, "cmdOK")->click();
        });
        Named<QPushButton>(dialog, "cmdEdit")->click();
        puzzleEditorReached = puzzleEditor.Reached();
        // Films is row 0, and its count is updated before the category editor closes.
        EXPECT_EQ(Named<QListWidget>(dialog, "lstCategories")->item(0)->text(), "Films (3)");
        Named<QPushButton>(dialog, "cmdOK")->click();
    });
    // This is the main window's route: with a null parent it runs the editor modally and returns
    // once cmdOK closes it.
    LibraryDialogs::EditCategories(nullptr, categories, prompter);

    EXPECT_TRUE(categoryEditor.Reached());
    EXPECT_TRUE(puzzleEditorReached);
    // Heat is added into the sorted list, and the off flag is kept.
    EXPECT_EQ(ReadFile(folder / "Films.pz"), FileOf({"Alien", "Heat", "Jaws"}, false));
}

TEST_F(CategoryEditorTest, EnterInTheListPressesNoButtonButEnterOnAButtonPressesIt) {
    LoadFilmsAndSongs();
    auto editor = Open();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    Named<QListWidget>(*editor, "lstCategories")->setFocus();
    // Enter in the list triggers no default button: no box opens and the dialog stays.
    QTest::keyClick(Named<QListWidget>(*editor, "lstCategories"), Qt::Key_Return);
    EXPECT_TRUE(prompter.shown.empty()) << "no Add Category out of the list";
    EXPECT_TRUE(editor->isVisible());

    // The empty answer cancels the rename, so the single box shown proves that Enter pressed the
    // focused button.
    prompter.Type("Rename Category", "");
    Named<QPushButton>(*editor, "cmdRename")->setFocus();
    QTest::keyClick(Named<QPushButton>(*editor, "cmdRename"), Qt::Key_Return);
    EXPECT_EQ(prompter.shown.size(), 1u);
    editor->close();
}

TEST_F(CategoryEditorTest, AnUnreadableCategorySaysSoInsteadOfEmpty) {
    LoadFilmsAndSongs();
    // A directory named Odd.pz cannot be read as a category file. Its row says so and sorts
    // between Films and Songs.
    std::filesystem::create_directory(folder / "Odd.pz");
    categories.Add("Odd.pz", "Odd");
    auto editor = Open();
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (2)", "Odd (cannot be read)", "Songs (1)"}));
}

TEST_F(CategoryEditorTest, DeleteOfAFileAnotherProgramChangedIsRefusedAndTheRowShowsTheFile) {
    LoadFilmsAndSongs();
    // Songs.pz is rewritten after the library read it, giving it 2 puzzles.
    WriteFile(folder / "Songs.pz", FileOf({"Yesterday", "Help"}));
    auto editor = Open();
    ASSERT_TRUE(SelectRow(*Named<QListWidget>(*editor, "lstCategories"), "Songs (1)"));
    prompter.Press("Delete Category?", Answer::Yes).Press("Category Not Deleted");
    Named<QPushButton>(*editor, "cmdDelete")->click();

    // The delete is refused because the file changed on disk since it was read. The message names
    // the file's path.
    EXPECT_EQ(prompter.Last().text.toStdString(),
              "The category \"Songs\" could not be deleted.\n\nAnother program changed " +
                  folder / "Songs.pz" +
                  " since the game read it; it stays as that program left it");
    EXPECT_EQ(ReadFile(folder / "Songs.pz"), FileOf({"Yesterday", "Help"}));
    // After the refusal the row is refreshed from the file and shows its 2 puzzles.
    EXPECT_EQ(Rows(*Named<QListWidget>(*editor, "lstCategories")),
              QStringList({"Films (2)", "Songs (2)"}));
}
