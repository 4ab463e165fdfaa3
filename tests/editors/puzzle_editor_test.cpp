// The puzzle editor: one category's puzzles as a sorted list; OK writes them into the category and
// its file, Cancel throws every change away.
#include <fcntl.h>
#include <sys/stat.h>

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <filesystem>

#include "AnsiText.h"
#include "EditorText.h"
#include "PuzzleEditor.h"
#include "PuzzleImport.h"
#include "PuzzleListModel.h"
#include "editors_support.h"

using namespace editortest;
using Answer = Prompter::Answer;

namespace {

// The exact text expected whenever a word of more than 20 characters is typed, in Add as well as
// in Edit.
const QString kTooLong = QStringLiteral("There are too many letters in one of the words in your "
                                        "puzzle.  Each word may be no larger than 20 characters.");

// Members are built in declaration order after the base, so EditorTest's folder exists before
// `categories` takes its path, and each test gets its own folder and library.
class PuzzleEditorTest : public EditorTest {
protected:
    // A collection of one category "Films" holding `content`.
    void Load(const std::string& content, const std::string& name = "Films") {
        // Writes name.pz into the program folder and adds it as the only category.
        AddAll(categories, folder.Path(), {{name, content}});
    }
    std::string FilmsFile() const { return ReadFile(folder / "Films.pz"); }

    CategoryLibrary categories{folder.Path()};
};

// The phrases are cut to Count() entries, so only those entries are compared as the category's
// puzzles.
std::vector<std::string> PuzzlesOf(const CategoryLibrary& categories, const std::string& name) {
    const auto category = categories.Item(name);
    auto phrases = category->GetPhrases();
    phrases.resize(static_cast<std::size_t>(category->Count()));
    return phrases;
}

} // namespace

TEST_F(PuzzleEditorTest, OpensWithTheRowsSortedWithoutRegardToCaseAndNoneSelected) {
    // The file's OFF marker must not become a row, and the lowercase "films" must still find the
    // category.
    Load(FileOf({"zebra crossing", "Apple pie", "mango", "Banana split", "apple"}, false));
    PuzzleEditor editor(categories, "films", prompter); // any letter case finds the category

    // Case is ignored, and "apple" sorts before "Apple pie" because it is a prefix of it.
    EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")),
              QStringList({"apple", "Apple pie", "Banana split", "mango", "zebra crossing"}));
    EXPECT_TRUE(SelectedRows(*Named<QListView>(editor, "lstPhrases")).isEmpty());
    // The title and the label show the stored name "Films", not the "films" passed in.
    EXPECT_EQ(editor.windowTitle(), "Edit Films");
    EXPECT_EQ(Named<QLabel>(editor, "lblCategory")->text(), "Films");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PuzzleEditorTest, OkWithoutChangesRewritesThePuzzlesInListOrderWithTheSameMarker) {
    // The file has a blank line, a lowercase marker and no final line break. OK drops the blank
    // line, sorts the rows, writes the marker in upper case and ends every line with CR LF.
    Load("zebra\r\n\r\nApple\r\nmango\r\ncategory=off");
    PuzzleEditor editor(categories, "Films", prompter);
    Named<QPushButton>(editor, "cmdOK")->click();

    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(FilmsFile(), "Apple\r\nmango\r\nzebra\r\nCATEGORY=OFF\r\n");
}

TEST_F(PuzzleEditorTest, EmptyCategoryOpensEmptyAndOkLeavesTheMarkerAlone) {
    // A category with no puzzles is still rewritten on OK, as just its marker line.
    Load("CATEGORY=ON\r\n");
    PuzzleEditor editor(categories, "Films", prompter);
    EXPECT_EQ(RowCount(*Named<QListView>(editor, "lstPhrases")), 0);
    Named<QPushButton>(editor, "cmdOK")->click();
    EXPECT_EQ(FilmsFile(), "CATEGORY=ON\r\n");
}

// The word rule through Add Puzzle: a word is what stands between single spaces.
struct WordCase {
    const char* what;
    const char* typed;
    bool accepted;
};

// Gives each parameterized case its description as its name in gtest output.
void PrintTo(const WordCase& c, std::ostream* out) {
    *out << c.what;
}

// Words are split only on single spaces, so a run of spaces adds empty words, hyphens and
// apostrophes stay inside a word, and a tab joins its neighbours into one 21-character word. Only
// the longest word decides, never the total length.
const WordCase kWordCases[] = {
    {"a word of 20 letters", "Abcdefghijklmnopqrst is fine", true},
    {"a single word of 21 letters", "Abcdefghijklmnopqrstu", false},
    {"21 letters as the last word", "It is abcdefghijklmnopqrstu", false},
    {"hyphens count with the letters", "Jack-in-the-box-on-a-hill", false},
    {"a hyphenated word of 20", "Jack-in-the-box-on-a", true},
    {"an apostrophe belongs to the word", "Abcdefghijklmnopqrs'tu", false},
    {"two spaces in a row", "Gone  with the wind", true},
    {"only spaces", "     ", true},
    {"many short words, long in total",
     "one two three four five six seven eight nine ten eleven twelve thirteen fourteen", true},
    {"leading and trailing spaces", "  Jaws  ", true},
    {"a tab does not split a word", "Abcdefghij\tklmnopqrst", false},
};

class PuzzleWordRule : public PuzzleEditorTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(PuzzleWordRule, AddPuzzleAcceptsOrRefusesByTheLongestWord) {
    const WordCase& c = GetParam();
    Load(FileOf({"Heat"}));
    PuzzleEditor editor(categories, "Films", prompter);
    // The first step answers the New Puzzle box. A refused case adds a Press for the Invalid
    // Puzzle message, and the OK click afterwards saves whatever the list then holds.
    prompter.Type("New Puzzle", QString::fromUtf8(c.typed));
    if (!c.accepted) {
        prompter.Press("Invalid Puzzle");
    }
    Named<QPushButton>(editor, "cmdAdd")->click();
    Named<QPushButton>(editor, "cmdOK")->click();

    // shown.front() is the New Puzzle input box in every case, whose prompt and empty default are
    // checked.
    const Box& ask = prompter.shown.front();
    EXPECT_EQ(ask.text, "Enter your new puzzle.");
    EXPECT_EQ(ask.defaultText, "");
    if (c.accepted) {
        EXPECT_EQ(PuzzlesOf(categories, "Films").size(), 2u);
        // Searching for the exact bytes followed by CR LF shows that leading, trailing and doubled
        // spaces are stored without trimming.
        EXPECT_NE(FilmsFile().find(std::string(c.typed) + "\r\n"), std::string::npos)
            << "kept exactly as typed";
    } else {
        EXPECT_EQ(prompter.Last().text, kTooLong);
        EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Information);
        EXPECT_EQ(prompter.Last().buttons, Prompter::Buttons::OK);
        // A refused puzzle leaves the saved file exactly as it was loaded.
        EXPECT_EQ(FilmsFile(), FileOf({"Heat"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleWordRule, ::testing::ValuesIn(kWordCases));

// A longer puzzle would make the file one that is refused where it is read.
TEST_F(PuzzleEditorTest, APuzzleLongerThanAFileMayHoldIsRefusedWhereItIsTyped) {
    // Builds "Ab Ab Ab …" until it reaches 32768 characters (2 + 3 × 10922). The resize drops the
    // final b, leaving exactly 32767. Every word has at most two letters, so only the length limit
    // can refuse it.
    std::string longest;
    while (longest.size() < 32767) {
        longest += longest.empty() ? "Ab" : " Ab";
    }
    longest.resize(32767);
    Load(FileOf({"Heat"}));
    PuzzleEditor editor(categories, "Films", prompter);
    // The first attempt is 32769 characters, two past the limit, and is refused with Invalid
    // Puzzle. The second, at exactly 32767, is accepted.
    prompter.Type("New Puzzle", QString::fromLatin1(longest + " A")).Press("Invalid Puzzle");
    prompter.Type("New Puzzle", QString::fromLatin1(longest));
    Named<QPushButton>(editor, "cmdAdd")->click();
    EXPECT_EQ(prompter.Last().text, QStringLiteral("Your puzzle is too long.  A puzzle may have no "
                                                   "more than 32767 characters."));
    Named<QPushButton>(editor, "cmdAdd")->click();
    Named<QPushButton>(editor, "cmdOK")->click();
    EXPECT_EQ(PuzzlesOf(categories, "Films").size(), 2u);
    // The accepted puzzle reaches the file unchanged, next to Heat.
    EXPECT_NE(FilmsFile().find(longest + "\r\n"), std::string::npos) << "the longest is taken";
}

TEST_F(PuzzleEditorTest, AddSelectsTheNewRowWhereverItSortsAndKeepsDuplicates) {
    Load(FileOf({"Alien", "Jaws", "Vertigo"}));
    PuzzleEditor editor(categories, "Films", prompter);
    // Three input steps serve three clicks: "heat" in lower case, a duplicate "Jaws", and an empty
    // answer that stands for Cancel.
    prompter.Type("New Puzzle", "heat").Type("New Puzzle", "Jaws").Type("New Puzzle", "");

    Named<QPushButton>(editor, "cmdAdd")->click();
    EXPECT_EQ(CurrentText(*Named<QListView>(editor, "lstPhrases")), "heat");
    // Row 1, because the case-insensitive order puts "heat" after "Alien" and before "Jaws".
    EXPECT_EQ(CurrentRow(*Named<QListView>(editor, "lstPhrases")), 1);
    Named<QPushButton>(editor, "cmdAdd")->click();
    EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")),
              QStringList({"Alien", "heat", "Jaws", "Jaws", "Vertigo"}));
    // Only the newly added duplicate is selected, not both Jaws rows.
    EXPECT_EQ(SelectedRows(*Named<QListView>(editor, "lstPhrases")).size(), 1);
    Named<QPushButton>(editor, "cmdAdd")->click(); // Cancel: nothing happens, nothing is said
    EXPECT_EQ(RowCount(*Named<QListView>(editor, "lstPhrases")), 5);
    // Cancelling Add shows no message box.
    EXPECT_EQ(prompter.TakeMessages().size(), 0u);

    Named<QPushButton>(editor, "cmdOK")->click();
    EXPECT_EQ(FilmsFile(), FileOf({"Alien", "heat", "Jaws", "Jaws", "Vertigo"}));
}

TEST_F(PuzzleEditorTest, EditReplacesTheSelectedRowAndRefusalsLeaveItAsItWas) {
    Load(FileOf({"Alien", "Jaws", "Vertigo"}));
    PuzzleEditor editor(categories, "Films", prompter);
    ASSERT_TRUE(SelectRow(*Named<QListView>(editor, "lstPhrases"), "Jaws"));

    // An empty edit is refused as Blank Puzzle rather than taken as Cancel. The row and its
    // selection stay, so the next Edit starts from Jaws again.
    prompter.Type("Edit Puzzle", "").Press("Blank Puzzle");
    Named<QPushButton>(editor, "cmdEdit")->click();
    // shown[0] is the Edit Puzzle box, which offers the current row's text as its default.
    EXPECT_EQ(prompter.shown[0].text, "Edit the text of the current puzzle.");
    EXPECT_EQ(prompter.shown[0].defaultText, "Jaws");
    EXPECT_EQ(prompter.Last().text, "You cannot have a blank puzzle.");
    EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Information);

    // A 21-letter word after Jaws fails the word rule and changes no row.
    prompter.Type("Edit Puzzle", "Jaws abcdefghijklmnopqrstu").Press("Invalid Puzzle");
    Named<QPushButton>(editor, "cmdEdit")->click();
    EXPECT_EQ(prompter.Last().text, kTooLong);
    EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")),
              QStringList({"Alien", "Jaws", "Vertigo"}));

    // The refused text is not offered again.
    prompter.Type("Edit Puzzle", "  The Birds ");
    Named<QPushButton>(editor, "cmdEdit")->click();
    // The third Edit box offers Jaws again, not the text refused before.
    EXPECT_EQ(prompter.Last().defaultText, "Jaws");
    // The leading spaces sort "  The Birds " before "Alien", and the spaces are kept both in the
    // row and in the file.
    EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")),
              QStringList({"  The Birds ", "Alien", "Vertigo"}));
    EXPECT_EQ(CurrentText(*Named<QListView>(editor, "lstPhrases")), "  The Birds ");

    Named<QPushButton>(editor, "cmdOK")->click();
    EXPECT_EQ(FilmsFile(), FileOf({"  The Birds ", "Alien", "Vertigo"}));
}

TEST_F(PuzzleEditorTest, DeleteRemovesTheSelectedRowAtOnceAndLeavesNoSelection) {
    Load(FileOf({"Alien", "Jaws", "Vertigo"}));
    PuzzleEditor editor(categories, "Films", prompter);
    ASSERT_TRUE(SelectRow(*Named<QListView>(editor, "lstPhrases"), "Jaws"));
    // No box is scripted, so any confirmation box would fail the test through the prompter.
    Named<QPushButton>(editor, "cmdDeletePuzzle")->click();

    EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")), QStringList({"Alien", "Vertigo"}));
    EXPECT_TRUE(SelectedRows(*Named<QListView>(editor, "lstPhrases")).isEmpty());
}

// The list has no selected row when it opens and after a deletion: Edit and Delete then change
// nothing and ask nothing, and OK saves the rows as they are.
TEST_F(PuzzleEditorTest, EditAndDeleteWithNoRowSelectedChangeNothing) {
    // Each pass builds its own folder and library, so the deletion in the second pass cannot reach
    // the first pass's file. The shared prompter stays empty because neither pass shows a box.
    for (const bool afterADeletion : {false, true}) {
        SCOPED_TRACE(afterADeletion ? "after a deletion" : "on opening");
        ProgramFolder own;
        CategoryLibrary library(own.Path());
        AddAll(library, own.Path(), {{"Films", FileOf({"Alien", "Jaws", "Vertigo"})}});
        PuzzleEditor editor(library, "Films", prompter);
        if (afterADeletion) {
            // Deleting Vertigo leaves no row selected, which the Edit and Delete clicks that
            // follow rely on.
            ASSERT_TRUE(SelectRow(*Named<QListView>(editor, "lstPhrases"), "Vertigo"));
            Named<QPushButton>(editor, "cmdDeletePuzzle")->click();
        }
        const QStringList rows = Rows(*Named<QListView>(editor, "lstPhrases"));
        Named<QPushButton>(editor, "cmdEdit")->click();
        Named<QPushButton>(editor, "cmdDeletePuzzle")->click();
        EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")), rows);
        EXPECT_TRUE(prompter.shown.empty());
        Named<QPushButton>(editor, "cmdOK")->click();
        // The second pass saves without Vertigo, which was deleted before the clicks that must do
        // nothing.
        const std::vector<std::string> saved =
            afterADeletion ? std::vector<std::string>{"Alien", "Jaws"}
                           : std::vector<std::string>{"Alien", "Jaws", "Vertigo"};
        EXPECT_EQ(ReadFile(own / "Films.pz"), FileOf(saved));
    }
}

TEST_F(PuzzleEditorTest, DeletingEveryPuzzleEmptiesTheCategoryAndItsFile) {
    Load(FileOf({"Alien", "Jaws"}, false));
    PuzzleEditor editor(categories, "Films", prompter);
    for (int i = 0; i < 2; ++i) {
        // Row 0 is selected again on each pass because every deletion clears the selection.
        SetCurrentRow(*Named<QListView>(editor, "lstPhrases"), 0);
        Named<QPushButton>(editor, "cmdDeletePuzzle")->click();
    }
    Named<QPushButton>(editor, "cmdOK")->click();
    EXPECT_EQ(categories.Item("Films")->Count(), 0);
    // With every puzzle gone, only the marker line stays, and it keeps OFF.
    EXPECT_EQ(FilmsFile(), "CATEGORY=OFF\r\n");
}

TEST_F(PuzzleEditorTest, CancelAndTheCloseBoxLeaveTheFileByteForByteAndTheCategoryAsItWas) {
    // The file keeps its blank line, lowercase marker and missing final break, so the
    // byte-for-byte check shows that nothing was rewritten.
    const std::string before = "Jaws\r\n\r\nalien\r\ncategory=on";
    for (const bool closeBox : {false, true}) {
        ProgramFolder own;
        CategoryLibrary library(own.Path());
        AddAll(library, own.Path(), {{"Films", before}});
        PuzzleEditor editor(library, "Films", prompter);
        prompter.Type("New Puzzle", "Heat");
        Named<QPushButton>(editor, "cmdAdd")->click();
        SetCurrentRow(*Named<QListView>(editor, "lstPhrases"), 0);
        Named<QPushButton>(editor, "cmdDeletePuzzle")->click();
        // The close-box path needs the dialog shown before close() can reject it.
        if (closeBox) {
            editor.show();
            editor.close();
        } else {
            Named<QPushButton>(editor, "cmdCancel")->click();
        }
        EXPECT_EQ(editor.result(), QDialog::Rejected);
        EXPECT_EQ(ReadFile(own / "Films.pz"), before) << "close box: " << closeBox;
        // The category still holds Jaws and alien in file order, without the added Heat and with
        // the deleted row back.
        EXPECT_EQ(PuzzlesOf(library, "Films"), (std::vector<std::string>{"Jaws", "alien"}));
    }
}

TEST_F(PuzzleEditorTest, WindowsBytesOfUntouchedAndTypedPuzzlesReachTheFile) {
    // é, è, û, the euro sign and a byte that Windows-1252 leaves undefined.
    Load("Caf\xE9 au lait\r\nCr\xE8me br\xFBl\xE9"
         "e\r\n5 \x80 note\r\nOdd \x81 byte\r\nCATEGORY=OFF\r\n");
    PuzzleEditor editor(categories, "Films", prompter);
    // The rows show the bytes as Unicode characters: 0x80 as the euro sign and the undefined 0x81
    // as U+0081. "5 € note" sorts first.
    EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")),
              QStringList({"5 € note", "Café au lait", "Crème brûlée", "Odd \u0081 byte"}));

    // The typed ñ and î must be written as single Windows-1252 bytes, and the untouched rows, 0x81
    // included, must come back with their original bytes.
    prompter.Type("New Puzzle", "Piñata").Type("Edit Puzzle", "Crème fraîche");
    Named<QPushButton>(editor, "cmdAdd")->click();
    ASSERT_TRUE(SelectRow(*Named<QListView>(editor, "lstPhrases"), "Crème brûlée"));
    Named<QPushButton>(editor, "cmdEdit")->click();
    Named<QPushButton>(editor, "cmdOK")->click();

    EXPECT_EQ(FilmsFile(), "5 \x80 note\r\nCaf\xE9 au lait\r\nCr\xE8me fra\xEE"
                           "che\r\nOdd \x81 byte\r\nPi\xF1"
                           "ata\r\nCATEGORY=OFF\r\n");
}

// Characters that a category file cannot hold are refused when typed, never stored as "?".
struct UnstorableCase {
    const char* what;
    bool edit; // Edit Puzzle instead of Add Puzzle
    const char* typed;
    const char* shown; // the characters the message names
};

void PrintTo(const UnstorableCase& c, std::ostream* out) {
    *out << c.what;
}

// In the third case Ω is typed twice and ω once, with one emoji. The message names Ω, ω and the
// emoji once each, in the order they first appear, separated by spaces.
const UnstorableCase kUnstorable[] = {
    {"a Greek letter typed as a new puzzle", false, "Ω meter", "Ω"},
    {"an emoji (outside the 16-bit range) typed as a new puzzle", false, "Party 🎉", "🎉"},
    {"each distinct character named once, in order", false, "Ωmega ω Ω 😀", "Ω ω 😀"},
    {"an emoji typed over a puzzle", true, "Jaws 🦈", "🦈"},
};

class PuzzleUnstorable : public PuzzleEditorTest,
                         public ::testing::WithParamInterface<UnstorableCase> {};

TEST_P(PuzzleUnstorable, IsRefusedWithAMessageNamingTheCharacters) {
    const UnstorableCase& c = GetParam();
    Load(FileOf({"Jaws"}));
    PuzzleEditor editor(categories, "Films", prompter);
    if (c.edit) {
        // The edit route selects row 0, Jaws, so after the refusal the saved file is the one that
        // was loaded.
        SetCurrentRow(*Named<QListView>(editor, "lstPhrases"), 0);
        prompter.Type("Edit Puzzle", QString::fromUtf8(c.typed));
    } else {
        prompter.Type("New Puzzle", QString::fromUtf8(c.typed));
    }
    // The Add route and the Edit route both expect the same Invalid Characters box.
    prompter.Press("Invalid Characters");
    (c.edit ? Named<QPushButton>(editor, "cmdEdit") : Named<QPushButton>(editor, "cmdAdd"))
        ->click();
    Named<QPushButton>(editor, "cmdOK")->click();

    EXPECT_EQ(prompter.Last().text,
              QStringLiteral("The text you typed contains characters that a category file cannot "
                             "hold: ") +
                  QString::fromUtf8(c.shown) +
                  QStringLiteral("\n\nPlease use only the letters, digits and signs of Western "
                                 "European languages."));
    EXPECT_EQ(FilmsFile(), FileOf({"Jaws"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleUnstorable, ::testing::ValuesIn(kUnstorable));

TEST_F(PuzzleEditorTest, ALineBreakIsRefusedSoThatOnePuzzleStaysOneLine) {
    Load(FileOf({"Jaws"}));
    PuzzleEditor editor(categories, "Films", prompter);
    // Accepting this text would put a second line, itself a marker line, into the file.
    prompter.Type("New Puzzle", "Jaws\nCATEGORY=OFF").Press("Invalid Puzzle");
    Named<QPushButton>(editor, "cmdAdd")->click();
    EXPECT_EQ(prompter.Last().text, "A puzzle must fit on one line.");
    Named<QPushButton>(editor, "cmdOK")->click();
    EXPECT_EQ(FilmsFile(), FileOf({"Jaws"}));
}

TEST_F(PuzzleEditorTest, AFailedSaveIsToldAndKeepsTheEditsInMemoryAndTheOldFile) {
    const std::string before = FileOf({"Jaws", "Alien"});
    Load(before);
    // The folder is made immutable so that no new file can be created beside Films.pz. Where the
    // attribute cannot be set, the test is skipped.
    ImmutableFolder immutable(folder.Path());
    if (!immutable.Supported()) {
        GTEST_SKIP() << "chattr +i is not available here";
    }
    PuzzleEditor editor(categories, "Films", prompter);
    prompter.Type("New Puzzle", "Heat").Press("Puzzles Not Saved");
    Named<QPushButton>(editor, "cmdAdd")->click();
    Named<QPushButton>(editor, "cmdOK")->click();

    // The file and the system's reason: the folder refuses the new file beside the old one.
    EXPECT_EQ(prompter.Last().text.toStdString(),
              "The puzzles of the Films category could not be saved in its file.\n\n" +
                  folder.Path() + ": " + std::strerror(EPERM) +
                  "\n\nYour changes stay in the game; the file still holds the puzzles it had "
                  "before. When you quit, you can try again, export the puzzles or keep the "
                  "changes for the next start.");
    EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Warning);
    // The dialog still closes as Accepted. The edits stay in the category, sorted, while the file
    // keeps its old bytes.
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(PuzzlesOf(categories, "Films"), (std::vector<std::string>{"Alien", "Heat", "Jaws"}));
    EXPECT_EQ(ReadFile(folder / "Films.pz"), before);
    // Only Films.pz is left: no partly written file remains in the folder.
    EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"Films.pz"});
}

TEST_F(PuzzleEditorTest, EnterPressesTheButtonThatHasTheFocus) {
    Load(FileOf({"Jaws"}));
    PuzzleEditor editor(categories, "Films", prompter);
    // Key clicks reach the focused button only once the editor is shown and exposed. Return then
    // presses Add, and Enter presses OK.
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    prompter.Type("New Puzzle", "Heat");
    Named<QPushButton>(editor, "cmdAdd")->setFocus();
    QTest::keyClick(Named<QPushButton>(editor, "cmdAdd"), Qt::Key_Return);
    EXPECT_EQ(Rows(*Named<QListView>(editor, "lstPhrases")), QStringList({"Heat", "Jaws"}));
    Named<QPushButton>(editor, "cmdOK")->setFocus();
    QTest::keyClick(Named<QPushButton>(editor, "cmdOK"), Qt::Key_Enter);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(FilmsFile(), FileOf({"Heat", "Jaws"}));
}

TEST_F(PuzzleEditorTest, ACategoryNameThatLooksLikeMarkupIsShownAsTyped) {
    // "<b>Bold" is both the file name and the label text. Plain-text format keeps the tags from
    // being rendered.
    Load(FileOf({"Jaws"}), "<b>Bold");
    PuzzleEditor editor(categories, "<b>Bold", prompter);
    EXPECT_EQ(Named<QLabel>(editor, "lblCategory")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Named<QLabel>(editor, "lblCategory")->text(), "<b>Bold");
}

TEST_F(PuzzleEditorTest, NeitherEscNorEnterClosesTheEditorAndDropsOrSavesTheEdits) {
    Load(FileOf({"Jaws"}));
    PuzzleEditor editor(categories, "Films", prompter);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    prompter.Type("New Puzzle", "Heat");
    Named<QPushButton>(editor, "cmdAdd")->click();
    // Each key goes to the list and then to the dialog itself. None of them may close it, and the
    // file lacks Heat until OK is clicked.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(Named<QListView>(editor, "lstPhrases"), key);
        QTest::keyClick(&editor, key);
    }
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(FilmsFile(), FileOf({"Jaws"}));
    Named<QPushButton>(editor, "cmdOK")->click();
    EXPECT_EQ(FilmsFile(), FileOf({"Heat", "Jaws"}));
}

// The editor sorts by the bytes of the puzzles; the order must be the one the player reads, the
// shown texts compared without regard to case, for every pair of characters a file can hold.
TEST(PuzzleListOrder, IsTheShownTextsOrderWithoutRegardToCase) {
    std::vector<std::string> texts;
    // Each of the 256 bytes is used alone and inside "Ab…z", which gives 512 texts. The 13
    // inserted below bring the total to 525, and every ordered pair, including each text against
    // itself, is compared.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string character = AnsiText::ToUtf8(std::string(1, static_cast<char>(byte)));
        texts.push_back(character);
        texts.push_back("Ab" + character + "z");
    }
    texts.insert(texts.end(), {"", "ab", "AB", "abcdefghijKlmnop", "ABCDEFGHIJklmnopq",
                               "Caf\xC3\xA9", "CAF\xC3\x89", "caf\xC3\xA9s", "\xC3\x86on",
                               "\xC3\xA6on", "\xE6\x97\xA5", "\xCE\xA9mega", "\xCF\x89mega"});
    int compared = 0;
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int shown = QString::compare(EditorText::ToDisplay(a), EditorText::ToDisplay(b),
                                               Qt::CaseInsensitive);
            // ASSERT stops at the first mismatch, so a wrong order reports one pair instead of
            // thousands.
            ASSERT_EQ(PuzzleListModel::SortsBefore(a, b), shown < 0)
                << "\"" << a << "\" against \"" << b << "\"";
            ++compared;
        }
    }
    // 525 × 525 pairs confirms that both loops ran over every text.
    EXPECT_EQ(compared, 525 * 525);
}

// Another program (a text editor, or a second copy of the game that only switched the category
// off) writes the file while the puzzle editor is open: nothing the player typed is lost.
namespace {

struct WhileEditing {
    const char* what;
    // Runs the player's changes before the other program writes the file.
    void (*player)(PuzzleEditor& editor, ScriptedPrompter& prompter);
    std::string theirs; // the file the other program leaves; "" for a new time alone
    std::string saved;  // the file after OK
    bool told;          // the player is told that the changes went onto the other version
};

void PrintTo(const WhileEditing& c, std::ostream* out) {
    *out << c.what;
}

void AddTypedWork(PuzzleEditor& editor, ScriptedPrompter& prompter) {
    prompter.Type("New Puzzle", "TYPED WORK TWO");
    Named<QPushButton>(editor, "cmdAdd")->click();
}

// ASSERT inside a void helper returns from the helper only, and the test goes on.
void EditJawsDeleteAlien(PuzzleEditor& editor, ScriptedPrompter& prompter) {
    ASSERT_TRUE(SelectRow(*Named<QListView>(editor, "lstPhrases"), "Jaws"));
    prompter.Type("Edit Puzzle", "Jaws 2");
    Named<QPushButton>(editor, "cmdEdit")->click();
    ASSERT_TRUE(SelectRow(*Named<QListView>(editor, "lstPhrases"), "Alien"));
    Named<QPushButton>(editor, "cmdDeletePuzzle")->click();
}

// Every case starts from FileOf({"Jaws", "Alien"}). The first only moves the file's time forward
// with the same bytes and must save without a message. In the others, the player's changes are
// applied to the rewritten file: case four gives Heat and Jaws 2, and in case five the deleted
// Alien is already gone.
const WhileEditing kWhileEditing[] = {
    {"a touch: a new time, the same bytes", AddTypedWork, "",
     FileOf({"Alien", "Jaws", "TYPED WORK TWO"}), false},
    {"a second copy switched the category off", AddTypedWork, FileOf({"Jaws", "Alien"}, false),
     FileOf({"Alien", "Jaws", "TYPED WORK TWO"}, false), true},
    {"another program added a puzzle", AddTypedWork, FileOf({"Jaws", "Alien", "Heat"}),
     FileOf({"Alien", "Heat", "Jaws", "TYPED WORK TWO"}), true},
    {"another program added one, the player edited and deleted others", EditJawsDeleteAlien,
     FileOf({"Jaws", "Alien", "Heat"}), FileOf({"Heat", "Jaws 2"}), true},
    {"another program deleted the puzzle the player deleted", EditJawsDeleteAlien, FileOf({"Jaws"}),
     FileOf({"Jaws 2"}), true},
};

class PuzzleEditorWhileEditing : public PuzzleEditorTest,
                                 public ::testing::WithParamInterface<WhileEditing> {};

} // namespace

TEST_P(PuzzleEditorWhileEditing, OkMakesThePlayersChangesOnTheOtherVersion) {
    const WhileEditing& c = GetParam();
    Load(FileOf({"Jaws", "Alien"}));
    PuzzleEditor editor(categories, "Films", prompter);
    c.player(editor, prompter);
    const std::string path = folder / "Films.pz";
    if (c.theirs.empty()) {
        // UTIME_OMIT keeps the access time while the modification time moves 30 seconds ahead, so
        // the file's time changes without its bytes.
        const timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 30, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    } else {
        WriteFile(path, c.theirs);
    }
    if (c.told) {
        // Puzzles Saved is scripted only when the player must be told that the changes went onto
        // the other version.
        prompter.Press("Puzzles Saved");
    }
    Named<QPushButton>(editor, "cmdOK")->click();

    EXPECT_EQ(FilmsFile(), c.saved);
    if (c.told) {
        EXPECT_EQ(prompter.Last().text, "Another program changed the file of the Films category "
                                        "while you edited it. Your changes were made to the "
                                        "version it left and saved.");
        EXPECT_EQ(prompter.Last().icon, Prompter::Icon::Information);
    } else {
        // Without a merge, the only box shown is the New Puzzle input.
        EXPECT_TRUE(prompter.shown.size() == 1) << "only the New Puzzle box";
    }
    // The category is the file's again: a second save needs no merge.
    EXPECT_FALSE(categories.Item("Films")->CategoryChanged());
    // Flipping the marker and saving again needs no scripted box, which shows that the category
    // matches its file again.
    categories.Item("Films")->SetEnabled(!categories.Item("Films")->Enabled());
    EXPECT_TRUE(categories.Item("Films")->SavePhrases());
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleEditorWhileEditing, ::testing::ValuesIn(kWhileEditing));

// An edit of a puzzle that the other version no longer holds cannot be made; the player sees
// the typed text and decides whether to keep it.
TEST_F(PuzzleEditorTest, AnEditWhosePuzzleIsGoneIsShownAndKeptOnlyIfThePlayerSaysSo) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "kept" : "dropped");
        ProgramFolder own;
        CategoryLibrary library(own.Path());
        AddAll(library, own.Path(), {{"Films", FileOf({"Jaws", "Alien"})}});
        PuzzleEditor editor(library, "Films", prompter);
        ASSERT_TRUE(SelectRow(*Named<QListView>(editor, "lstPhrases"), "Jaws"));
        prompter.Type("Edit Puzzle", "Jaws: The Revenge");
        Named<QPushButton>(editor, "cmdEdit")->click();
        // The other program changes Jaws to JAWS, so the puzzle that was edited no longer exists
        // in the file.
        WriteFile(own / "Films.pz", FileOf({"JAWS", "Alien"}));
        // Two boxes follow: the Yes/No question about keeping the typed text, then the merge
        // notice.
        prompter.Press("Puzzle Changed Elsewhere", answer).Press("Puzzles Saved");
        Named<QPushButton>(editor, "cmdOK")->click();

        // The question is the second-to-last box, just before Puzzles Saved.
        const Box& asked = prompter.shown[prompter.shown.size() - 2];
        EXPECT_EQ(asked.text, "Another program removed or changed the puzzle \u201CJaws\u201D, "
                              "which you changed to:\n\n\u201CJaws: The Revenge\u201D\n\nKeep "
                              "your text as a new puzzle?");
        EXPECT_EQ(asked.buttons, Prompter::Buttons::YesNo);
        // Yes adds the typed text as a new puzzle beside JAWS, and No drops it. JAWS stays either
        // way.
        EXPECT_EQ(ReadFile(own / "Films.pz"), answer == Answer::Yes
                                                  ? FileOf({"Alien", "JAWS", "Jaws: The Revenge"})
                                                  : FileOf({"Alien", "JAWS"}));
        // `shown` is emptied so that the next pass indexes only its own boxes.
        prompter.shown.clear();
    }
}

// The file was removed while the editor was open: the player keeps the puzzles in a new file,
// or lets the category go; the file is never made again without asking.
TEST_F(PuzzleEditorTest, AFileRemovedWhileEditingIsMadeAgainOnlyIfThePlayerSaysSo) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "kept" : "dropped");
        ProgramFolder own;
        CategoryLibrary library(own.Path());
        // Songs gives the library a second category that remains when Films leaves on No.
        AddAll(library, own.Path(),
               {{"Films", FileOf({"Jaws", "Alien"}, false)}, {"Songs", FileOf({"Help"})}});
        PuzzleEditor editor(library, "Films", prompter);
        prompter.Type("New Puzzle", "TYPED WORK TWO");
        Named<QPushButton>(editor, "cmdAdd")->click();
        // The file disappears after the edit and before OK, the way another program would remove
        // it.
        std::filesystem::remove(own / "Films.pz");
        prompter.Press("Category File Removed", answer);
        Named<QPushButton>(editor, "cmdOK")->click();

        EXPECT_EQ(prompter.Last().text.toStdString(),
                  "Another program removed the file of the Films category while you edited "
                  "it.\n\n" +
                      own / "Films.pz" +
                      "\n\nKeep the puzzles shown in the editor in a new file? If you choose No, "
                      "the category leaves the game.");
        // Yes writes the three puzzles shown in the editor with the file's OFF marker kept. No
        // removes Films from the library.
        if (answer == Answer::Yes) {
            EXPECT_EQ(ReadFile(own / "Films.pz"),
                      FileOf({"Alien", "Jaws", "TYPED WORK TWO"}, false));
            EXPECT_EQ(library.Item("Films")->Count(), 3);
        } else {
            EXPECT_EQ(ReadFile(own / "Films.pz"), "<missing>");
            EXPECT_EQ(library.Count(), 1);
            EXPECT_EQ(library.Item(1)->CategoryName(), "Songs");
        }
        prompter.shown.clear();
    }
}

// Another copy renamed the category while it was edited: OK saves into the renamed file, and
// never makes the old one again beside it. A new file holding other puzzles is no rename.
TEST_F(PuzzleEditorTest, ARenameElsewhereWhileEditingSavesIntoTheRenamedFile) {
    struct Case {
        const char* what;
        std::string movies; // what the other copy leaves in Movies.pz, Films.pz gone
        bool renamed;
    };
    const std::string films = FileOf({"Jaws", "Alien"}, false);
    // In the first case Movies.pz holds exactly Films' old content, which counts as a rename. In
    // the second it holds other puzzles, so Films counts as removed and the player answers No.
    for (const Case& c :
         {Case{"renamed", films, true}, Case{"other puzzles", FileOf({"Heat"}), false}}) {
        SCOPED_TRACE(c.what);
        ProgramFolder own;
        CategoryLibrary library(own.Path());
        AddAll(library, own.Path(), {{"Films", films}, {"Songs", FileOf({"Help"})}});
        PuzzleEditor editor(library, "Films", prompter);
        prompter.Type("New Puzzle", "Heat");
        Named<QPushButton>(editor, "cmdAdd")->click();
        std::filesystem::rename(own / "Films.pz", own / "Movies.pz");
        // The rename and the following write decide what Movies.pz holds in each case.
        WriteFile(own / "Movies.pz", c.movies);
        if (c.renamed) {
            prompter.Press("Puzzles Saved");
        } else {
            prompter.Press("Category File Removed", Answer::No);
        }
        Named<QPushButton>(editor, "cmdOK")->click();

        // In both cases Films.pz is never made again, and the library no longer has Films.
        EXPECT_EQ(ReadFile(own / "Films.pz"), "<missing>");
        EXPECT_FALSE(library.Find("Films"));
        if (c.renamed) {
            EXPECT_EQ(prompter.Last().text, "Another program renamed the category you edited to "
                                            "Movies. Your changes were saved in it.");
            EXPECT_EQ(ReadFile(own / "Movies.pz"), FileOf({"Alien", "Heat", "Jaws"}, false));
            EXPECT_EQ(editor.EditedCategoryName(), "Movies");
        } else {
            EXPECT_EQ(ReadFile(own / "Movies.pz"), c.movies);
        }
        // Movies ends with three puzzles after the save into the renamed file, or with its own
        // single puzzle otherwise.
        EXPECT_EQ(library.Item("Movies")->Count(), c.renamed ? 3 : 1);
        prompter.shown.clear();
    }
}

TEST_F(PuzzleEditorTest, AFullCategoryRefusesOneMorePuzzleAsImportDoes) {
    std::vector<std::string> puzzles;
    // n runs from 1 to kMaxPuzzles − 1, so the file holds one puzzle fewer than the maximum.
    for (std::size_t n = 1; n < PuzzleImport::kMaxPuzzles; ++n) {
        puzzles.push_back("Puzzle " + std::to_string(n));
    }
    Load(FileOf(puzzles));
    PuzzleEditor editor(categories, "Films", prompter);
    // The 32,767th goes in; the 32,768th is refused before the player types it.
    prompter.Type("New Puzzle", "The last one").Press("Category Full");
    Named<QPushButton>(editor, "cmdAdd")->click();
    Named<QPushButton>(editor, "cmdAdd")->click();
    // No step is left over, so the second Add showed only the Category Full box and never asked
    // for text.
    EXPECT_EQ(prompter.Pending(), 0u);
    EXPECT_EQ(prompter.Last().text, "The category is full (32767 puzzles).");
    EXPECT_EQ(RowCount(*Named<QListView>(editor, "lstPhrases")),
              static_cast<int>(PuzzleImport::kMaxPuzzles));
}
