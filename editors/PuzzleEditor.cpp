#include "PuzzleEditor.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "Announcer.h"
#include "Category.h"
#include "CategoryLibrary.h"
#include "DialogGeometry.h"
#include "EditorText.h"
#include "FailureText.h"
#include "ImportReport.h"
#include "InstalledFonts.h"
#include "PosixFileSystem.h"
#include "Prompter.h"
#include "PuzzleListModel.h"
#include "PuzzleRule.h"
#include "RecoveryRecord.h"
#include "RowFocusAnnouncer.h"
#include "Utf8.h"

using DialogGeometry::Place;

namespace {

// How often the changes are made again when the file keeps changing while they are saved.
constexpr int kMergeAttempts = 3;

// The puzzles as SetPhrases takes them: a category without puzzles is one empty entry.
QString Quoted(const std::string& puzzle) {
    return QStringLiteral("\u201C") + EditorText::ToDisplay(puzzle) + QStringLiteral("\u201D");
}

} // namespace

PuzzleEditor::PuzzleEditor(CategoryLibrary& categories, const std::string& categoryName,
                           Prompter& prompter, QWidget* parent, const std::string& recoveryFolder)
    : QDialog(parent), categoryCaption_(new QLabel(this)), puzzleList_(new QListView(this)),
      addButton_(new QPushButton(tr("&Add Puzzle"), this)),
      editButton_(new QPushButton(tr("&Edit Puzzle"), this)),
      deleteButton_(new QPushButton(tr("&Delete Puzzle"), this)),
      okButton_(new QPushButton(tr("&OK"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)), categories_(categories),
      prompter_(prompter), rows_(new PuzzleListModel(this)) {
    DialogGeometry::MakeFixedDialog(*this, 6585, 5715);
    // The names by which tests and tools find the controls.
    categoryCaption_->setObjectName(QStringLiteral("lblCategory"));
    puzzleList_->setObjectName(QStringLiteral("lstPhrases"));
    addButton_->setObjectName(QStringLiteral("cmdAdd"));
    editButton_->setObjectName(QStringLiteral("cmdEdit"));
    deleteButton_->setObjectName(QStringLiteral("cmdDeletePuzzle"));
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));

    QFont captionFont(InstalledFonts::Family(QStringLiteral("MS Sans Serif")), 18);
    captionFont.setBold(true);
    categoryCaption_->setFont(captionFont);
    categoryCaption_->setAlignment(Qt::AlignCenter);
    categoryCaption_->setTextFormat(Qt::PlainText);
    Place(*categoryCaption_, 360, 60, 6015, 495);
    Place(*puzzleList_, 240, 840, 4335, 4740);
    // Rows of one height let the view place any row without measuring the others.
    puzzleList_->setUniformItemSizes(true);
    puzzleList_->setSelectionMode(QAbstractItemView::SingleSelection);
    puzzleList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    puzzleList_->setModel(rows_);
    RowFocusAnnouncer::Install(*puzzleList_);
    Place(*addButton_, 4800, 840, 1575, 375);
    Place(*editButton_, 4800, 1320, 1575, 375);
    Place(*deleteButton_, 4800, 1800, 1575, 375);
    Place(*okButton_, 4800, 4680, 1695, 375);
    Place(*cancelButton_, 4800, 5160, 1695, 375);
    DialogGeometry::FitButtonColumn(
        *this, {addButton_, editButton_, deleteButton_, okButton_, cancelButton_});
    // Neither OK nor Cancel is pressed by Enter or Esc: a stray key must not save or drop edits.
    for (QPushButton* button : {addButton_, editButton_, deleteButton_, okButton_, cancelButton_}) {
        button->setAutoDefault(false);
    }

    connect(addButton_, &QPushButton::clicked, this, &PuzzleEditor::AddPuzzle);
    connect(editButton_, &QPushButton::clicked, this, &PuzzleEditor::EditPuzzle);
    connect(deleteButton_, &QPushButton::clicked, this, &PuzzleEditor::DeletePuzzle);
    connect(okButton_, &QPushButton::clicked, this, &PuzzleEditor::SaveAndClose);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    Load(categoryName);
    if (category_ && !recoveryFolder.empty()) {
        recovery_ =
            std::make_unique<RecoveryRecord>(std::make_shared<PosixFileSystem>(), recoveryFolder,
                                             categories_.Folder(), category_->CategoryName());
    }
}

// Leaves the recovery record as it is: an editor destroyed without OK or Cancel belongs to a game
// that is being stopped, and its changes are for the next start.
PuzzleEditor::~PuzzleEditor() = default;

bool PuzzleEditor::IsValidPuzzle(std::string_view puzzle) {
    return PuzzleRule::WordsFit(puzzle);
}

std::vector<std::string> PuzzleEditor::ForSaving(std::vector<std::string> phrases) {
    if (phrases.empty()) {
        phrases.emplace_back();
    }
    return phrases;
}

void PuzzleEditor::reject() {
    // Changes of an earlier sitting whose save failed are still the category's, and still kept.
    if (recovery_) {
        recovery_->Keep(category_->UnsavedChanges());
    }
    QDialog::reject();
}

void PuzzleEditor::KeepForRecovery() {
    // Flushed at each change: a player types far slower than a small file is written. A record
    // that cannot be written leaves the editing as it was, only unguarded. The rows started from
    // an earlier sitting's unsaved changes are compared with the file, so that the record holds
    // those too.
    if (recovery_) {
        recovery_->Keep(category_->CategoryChanged() ? category_->ChangesFromSaved(rows_->Puzzles())
                                                     : rows_->Changes());
    }
}

void PuzzleEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // No button is a default one, so that a stray Enter never saves or drops the edits; Enter on
    // a button that has the focus still presses it, as on every dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

std::string PuzzleEditor::EditedCategoryName() const {
    return category_ ? category_->CategoryName() : categoryName_;
}

void PuzzleEditor::Load(const std::string& categoryName) {
    categoryName_ = categoryName;
    try {
        category_ = categories_.Item(categoryName);
    } catch (const std::exception&) {
        // Nothing to edit: the list stays empty and OK writes nothing.
        category_.reset();
    }
    const std::string& name = category_ ? category_->CategoryName() : categoryName;
    if (category_) {
        std::vector<std::string> phrases = category_->GetPhrases();
        phrases.resize(static_cast<std::size_t>(category_->Count()));
        startPuzzles_ = phrases;
        std::sort(startPuzzles_.begin(), startPuzzles_.end());
        rows_->Reset(std::move(phrases));
    }
    const QString shown =
        category_ ? EditorText::ShownName(*category_) : EditorText::ToDisplay(name);
    setWindowTitle(tr("Edit %1").arg(shown));
    categoryCaption_->setText(shown);
}

void PuzzleEditor::SelectRow(int row) {
    const QModelIndex index = rows_->index(row, 0);
    puzzleList_->setCurrentIndex(index);
    puzzleList_->scrollTo(index);
}

int PuzzleEditor::SelectedRow() const {
    const QModelIndexList selected = puzzleList_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.front().row();
}

std::optional<std::string> PuzzleEditor::TakeTyped(Prompter& prompter, QWidget* owner,
                                                   const QString& typed) {
    const auto refuse = [&prompter, owner](const QString& text, const QString& title) {
        prompter.MsgBox(owner, text, title, Prompter::Icon::Information, Prompter::Buttons::OK);
        return std::nullopt;
    };
    // Only the empty answer is blank: a puzzle of spaces alone is one the editor keeps.
    if (typed.isEmpty()) {
        return refuse(tr("You cannot have a blank puzzle."), tr("Blank Puzzle"));
    }
    std::optional<std::string> puzzle = EditorText::TakeTypedText(prompter, owner, typed);
    if (!puzzle) {
        return std::nullopt;
    }
    // A line break would split the puzzle into two lines of the category file.
    if (puzzle->find_first_of("\r\n") != std::string::npos) {
        return refuse(tr("A puzzle must fit on one line."), tr("Invalid Puzzle"));
    }
    // A longer line would make the category file unreadable the next time it is read.
    if (Utf8::Length(*puzzle) > Category::kMaxPuzzleLength) {
        return refuse(tr("Your puzzle is too long.  A puzzle may have no more than %1 "
                         "characters.")
                          .arg(Category::kMaxPuzzleLength),
                      tr("Invalid Puzzle"));
    }
    if (!IsValidPuzzle(*puzzle)) {
        return refuse(tr("There are too many letters in one of the words in your "
                         "puzzle.  Each word may be no larger than 20 characters."),
                      tr("Invalid Puzzle"));
    }
    return puzzle;
}

void PuzzleEditor::AddPuzzle() {
    // The count a category file can hold, as an import refuses past it; told before the player
    // types a puzzle in vain.
    if (static_cast<std::size_t>(rows_->rowCount()) >= PuzzleImport::kMaxPuzzles) {
        QString full = ImportReport::CategoryFullText();
        full[0] = full[0].toUpper();
        prompter_.MsgBox(this, full + QLatin1Char('.'), tr("Category Full"),
                         Prompter::Icon::Information, Prompter::Buttons::OK);
        return;
    }
    const QString typed =
        prompter_.InputBox(this, tr("Enter your new puzzle."), tr("New Puzzle"), QString());
    if (typed.isEmpty()) {
        return;
    }
    if (auto puzzle = TakeTyped(prompter_, this, typed)) {
        const QString shown = EditorText::ToDisplay(*puzzle);
        SelectRow(rows_->Insert(std::move(*puzzle)));
        KeepForRecovery();
        Announcer::Of(this).Announce(tr("Puzzle added: %1").arg(shown));
    }
}

void PuzzleEditor::EditPuzzle() {
    const int row = SelectedRow();
    if (row < 0) {
        Announcer::Of(this).Announce(tr("No puzzle is selected."));
        return;
    }
    const QString typed =
        prompter_.InputBox(this, tr("Edit the text of the current puzzle."), tr("Edit Puzzle"),
                           EditorText::ToDisplay(rows_->Puzzle(row)));
    // An empty answer (Cancel among them) is a blank puzzle, refused like one of spaces.
    auto puzzle = TakeTyped(prompter_, this, typed);
    if (!puzzle) {
        return;
    }
    // The edited row moves to its sorted place at once and stays selected.
    const QString shown = EditorText::ToDisplay(*puzzle);
    SelectRow(rows_->Replace(row, std::move(*puzzle)));
    KeepForRecovery();
    Announcer::Of(this).Announce(tr("Puzzle changed to: %1").arg(shown));
}

void PuzzleEditor::DeletePuzzle() {
    const int row = SelectedRow();
    if (row < 0) {
        Announcer::Of(this).Announce(tr("No puzzle is selected."));
        return;
    }
    Announcer::Of(this).Announce(
        tr("Puzzle deleted: %1").arg(EditorText::ToDisplay(rows_->Puzzle(row))));
    rows_->Remove(row);
    KeepForRecovery();
    puzzleList_->setCurrentIndex(QModelIndex());
    puzzleList_->clearSelection();
}

void PuzzleEditor::ShowSaveFailure() {
    const Category::SaveFailure& failure = category_->LastSaveFailure();
    const QString name = EditorText::ShownName(*category_);
    const QString reason = EditorText::SaveFailureText(failure);
    QString text;
    switch (failure.kind) {
    case Category::SaveFailure::Kind::ChangedElsewhere:
        text = tr("The puzzles of the %1 category were not saved: another program changed its "
                  "file since the game read it.\n\n%2\n\nThe file stays as that program left "
                  "it, and the game now uses the puzzles it holds; your changes were not kept.");
        break;
    case Category::SaveFailure::Kind::CannotBeRead:
        text = tr("The puzzles of the %1 category could not be saved: its file cannot be read "
                  "now.\n\n%2\n\nYour changes stay in the game, and the file is left as it "
                  "is. The next save tries again once the file can be read.");
        break;
    case Category::SaveFailure::Kind::WrittenUnsynced:
        text = tr("The puzzles of the %1 category were written to its file, but the system "
                  "could not confirm that they are safely on disk.\n\n%2\n\nThe file holds "
                  "your changes; they could still be lost if the computer stopped before the "
                  "system wrote them out.");
        break;
    default:
        text = tr("The puzzles of the %1 category could not be saved in its file.\n\n%2\n\nYour "
                  "changes stay in the game; the file still holds the puzzles it had before. "
                  "When you quit, you can try again, export the puzzles or keep the changes for "
                  "the next start.");
        break;
    }
    // One pass fills both, so a reason that holds "%1" stays as the system gave it.
    prompter_.MsgBox(this, text.arg(name, reason), tr("Puzzles Not Saved"), Prompter::Icon::Warning,
                     Prompter::Buttons::OK);
}

void PuzzleEditor::SaveAndClose() {
    if (category_) {
        const bool saved = Save();
        // What is still unsaved, as the category now holds it: nothing after a save.
        if (recovery_) {
            recovery_->Keep(category_->UnsavedChanges());
        }
        if (saved) {
            // The dialog closes at once: the category editor it returns to says it.
            Announcer::Of(parentWidget() != nullptr ? parentWidget() : this)
                .Announce(tr("Puzzles saved: %n in %1.", nullptr, category_->Count())
                              .arg(EditorText::ShownName(*category_)));
        }
    }
    accept();
}

bool PuzzleEditor::Save() {
    category_->SetPhrases(ForSaving(rows_->Puzzles()));
    if (category_->SavePhrases()) {
        return true;
    }
    switch (category_->LastSaveFailure().kind) {
    case Category::SaveFailure::Kind::ChangedElsewhere:
        return SaveOntoTheirs();
    case Category::SaveFailure::Kind::Removed:
        return SaveAfterRemoval();
    default:
        ShowSaveFailure();
        return false;
    }
}

bool PuzzleEditor::SaveOntoTheirs() {
    const PuzzleChanges changes = rows_->Changes();
    // The player's answer for each edit that could not be made, by its texts, so that a further
    // change elsewhere while saving does not ask again.
    std::map<std::pair<std::string, std::string>, bool> kept;
    for (int attempt = 0; attempt < kMergeAttempts; ++attempt) {
        PuzzleChanges::Result merged = changes.ApplyTo(category_->GetPhrases());
        for (const PuzzleChanges::Edit& lost : merged.lost) {
            const auto key = std::make_pair(lost.from, lost.to);
            auto answer = kept.find(key);
            if (answer == kept.end()) {
                answer = kept.emplace(key, KeepLostEdit(lost.from, lost.to)).first;
            }
            if (answer->second) {
                merged.phrases.push_back(lost.to);
            }
        }
        // Saved in the order the editor lists them, as every save from it is.
        std::stable_sort(merged.phrases.begin(), merged.phrases.end(),
                         PuzzleListModel::SortsBefore);
        category_->SetPhrases(ForSaving(std::move(merged.phrases)));
        if (category_->SavePhrases()) {
            prompter_.MsgBox(this,
                             tr("Another program changed the file of the %1 category while you "
                                "edited it. Your changes were made to the version it left and "
                                "saved.")
                                 .arg(EditorText::ShownName(*category_)),
                             tr("Puzzles Saved"), Prompter::Icon::Information,
                             Prompter::Buttons::OK);
            return true;
        }
        const auto kind = category_->LastSaveFailure().kind;
        if (kind == Category::SaveFailure::Kind::Removed) {
            return SaveAfterRemoval();
        }
        if (kind != Category::SaveFailure::Kind::ChangedElsewhere) {
            break;
        }
    }
    ShowSaveFailure();
    return false;
}

bool PuzzleEditor::KeepLostEdit(const std::string& from, const std::string& to) {
    const QString text = tr("Another program removed or changed the puzzle %1, which you changed "
                            "to:\n\n%2\n\nKeep your text as a new puzzle?")
                             .arg(Quoted(from), Quoted(to));
    return prompter_.MsgBox(this, text, tr("Puzzle Changed Elsewhere"), Prompter::Icon::Question,
                            Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
}

bool PuzzleEditor::SaveAfterRemoval() {
    if (!FollowRename()) {
        return OfferNewFile();
    }
    const QString renamedTo = EditorText::ShownName(*category_);
    if (!Save()) {
        return false;
    }
    prompter_.MsgBox(this,
                     tr("Another program renamed the category you edited to %1. Your changes "
                        "were saved in it.")
                         .arg(renamedTo),
                     tr("Puzzles Saved"), Prompter::Icon::Information, Prompter::Buttons::OK);
    return true;
}

bool PuzzleEditor::FollowRename() {
    // Each rename followed needs a file that appeared since; the bound only stops a folder that
    // keeps renaming from holding the player forever.
    if (renamesFollowed_ >= kMergeAttempts) {
        return false;
    }
    // The rows are the player's work, not yet in any file: the look at the folder keeps the
    // category for them whether or not its file turns up under another name.
    category_->SetPhrases(ForSaving(rows_->Puzzles()));
    const CategoryLibrary::FolderChanges changes = categories_.Refresh();
    for (const std::string& name : changes.added) {
        const auto candidate = categories_.Find(name);
        if (!candidate || candidate->Unreadable()) {
            continue;
        }
        std::vector<std::string> puzzles = candidate->GetPhrases();
        puzzles.resize(static_cast<std::size_t>(candidate->Count()));
        std::sort(puzzles.begin(), puzzles.end());
        if (puzzles != startPuzzles_) {
            continue;
        }
        ++renamesFollowed_;
        try {
            categories_.Remove(category_->CategoryName());
        } catch (const std::exception&) {
            // The file being gone is what Remove reports here, and the category is dropped.
        }
        category_ = candidate;
        const QString shown = EditorText::ShownName(*category_);
        setWindowTitle(tr("Edit %1").arg(shown));
        categoryCaption_->setText(shown);
        return true;
    }
    return false;
}

bool PuzzleEditor::OfferNewFile() {
    const std::string name = category_->CategoryName();
    const QString text =
        tr("Another program removed the file of the %1 category while you "
           "edited it.\n\n%2\n\nKeep the puzzles shown in the editor in a new "
           "file? If you choose No, the category leaves the game.")
            .arg(EditorText::ShownName(*category_), FailureText::Shown(category_->Path()));
    if (prompter_.MsgBox(this, text, tr("Category File Removed"), Prompter::Icon::Question,
                         Prompter::Buttons::YesNo) == Prompter::Answer::Yes) {
        category_->SetPhrases(ForSaving(rows_->Puzzles()));
        if (!category_->SaveAsNewFile()) {
            ShowSaveFailure();
            return false;
        }
        return true;
    }
    try {
        categories_.Remove(name);
    } catch (const std::exception&) {
        // The file being gone is what Remove reports here, and the category is dropped; a file
        // that came back meanwhile is kept, and so is its category.
    }
    return false;
}
