#include "RecoveredEdits.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "Category.h"
#include "CategoryLibrary.h"
#include "CategoryName.h"
#include "EditorText.h"
#include "FailureText.h"
#include "PosixFileSystem.h"
#include "Prompter.h"
#include "PuzzleEditor.h"
#include "PuzzleListModel.h"

namespace {

// "1 puzzle added" or "3 puzzles added"; empty for none.
QString Counted(std::size_t count, const QString& one, const QString& many) {
    if (count == 0) {
        return QString();
    }
    return count == 1 ? one : many.arg(count);
}

} // namespace

QString RecoveredEdits::Question(const RecoveryRecord::Content& content) {
    const PuzzleChanges& changes = content.changes;
    QStringList parts;
    for (const QString& part :
         {Counted(changes.AddedPuzzles().size(), tr("1 puzzle added"), tr("%1 puzzles added")),
          Counted(changes.EditedPuzzles().size(), tr("1 changed"), tr("%1 changed")),
          Counted(changes.DeletedPuzzles().size(), tr("1 deleted"), tr("%1 deleted"))}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    return tr("The game stopped while you were editing %1: %2. Restore them?")
        .arg(EditorText::ToDisplay(content.category), parts.join(QStringLiteral(", ")));
}

void RecoveredEdits::Offer(QWidget* owner, CategoryLibrary& categories,
                           const std::string& recoveryFolder, Prompter& prompter) {
    auto files = std::make_shared<PosixFileSystem>();
    for (const auto& left : RecoveryRecord::FindLeftBehind(files, recoveryFolder)) {
        // Another category folder's records wait for a game that plays from it.
        if (left.content.folder != categories.Folder()) {
            continue;
        }
        if (prompter.MsgBox(owner, Question(left.content), tr("Restore Your Changes"),
                            Prompter::Icon::Question,
                            Prompter::Buttons::YesNo) == Prompter::Answer::No) {
            RecoveryRecord::Remove(files, left.path);
            continue;
        }
        QString reason;
        if (Restore(categories, left.content, reason)) {
            RecoveryRecord::Remove(files, left.path);
            continue;
        }
        // Kept for the next start: nothing the player typed is dropped for a full disk.
        prompter.MsgBox(owner,
                        tr("Your changes to the %1 category could not be saved.\n\n%2\n\nThey "
                           "are offered again at the next start.")
                            .arg(EditorText::ToDisplay(left.content.category), reason),
                        tr("Changes Not Restored"), Prompter::Icon::Warning, Prompter::Buttons::OK);
    }
}

bool RecoveredEdits::Restore(CategoryLibrary& categories, const RecoveryRecord::Content& content,
                             QString& reason) {
    std::shared_ptr<Category> category = categories.Find(content.category);
    try {
        if (!category) {
            category = categories.Add(CategoryName(content.category).PathIn(categories.Folder()),
                                      content.category);
        }
    } catch (const std::exception& error) {
        reason = FailureText::Of(error);
        return false;
    }
    if (MergeAndSave(*category, content.changes)) {
        return true;
    }
    reason = EditorText::SaveFailureText(category->LastSaveFailure());
    return false;
}

bool RecoveredEdits::MergeAndSave(Category& category, const PuzzleChanges& changes) {
    // Another program may write the file between a read and the save; each refused save has read
    // it again, and the changes are made anew to what it holds.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        MakeChanges(category, changes);
        if (category.SavePhrases()) {
            return true;
        }
        if (category.LastSaveFailure().kind != Category::SaveFailure::Kind::ChangedElsewhere) {
            return false;
        }
    }
    // Still the player's, unsaved.
    MakeChanges(category, changes);
    return false;
}

void RecoveredEdits::MakeChanges(Category& category, const PuzzleChanges& changes) {
    std::vector<std::string> theirs = category.GetPhrases();
    theirs.resize(static_cast<std::size_t>(category.Count()));
    PuzzleChanges::Result merged = changes.ApplyTo(std::move(theirs));
    // The player asked for the changes: an edit whose puzzle is gone keeps its new text.
    for (const PuzzleChanges::Edit& lost : merged.lost) {
        merged.phrases.push_back(lost.to);
    }
    // Saved in the order the editor lists them, as every save from it is.
    std::stable_sort(merged.phrases.begin(), merged.phrases.end(), PuzzleListModel::SortsBefore);
    category.SetPhrases(PuzzleEditor::ForSaving(std::move(merged.phrases)));
}
