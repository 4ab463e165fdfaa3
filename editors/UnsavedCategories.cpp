/*
 * Gathers, at construction, the library's categories that hold changes not in their files, and
 * settles them before the game ends. SettleBeforeQuit writes a recovery record for each one, then
 * asks the player; Retry shrinks the list to the categories whose saves still fail, while Export
 * leaves the list as it is, so the question comes again. The loop ends when every save has
 * succeeded, on Quit, or when the player closes the question.
 */
#include "UnsavedCategories.h"

#include <QStringList>
#include <algorithm>

#include "Category.h"
#include "CategoryLibrary.h"
#include "EditorText.h"
#include "PosixFileSystem.h"
#include "Prompter.h"
#include "PuzzleFileTransfer.h"
#include "RecoveredEdits.h"
#include "RecoveryRecord.h"

UnsavedCategories::UnsavedCategories(CategoryLibrary& categories, std::string recoveryFolder)
    : categories_(categories), recoveryFolder_(std::move(recoveryFolder)) {
    // Positions run from 1 to Count(), both included.
    for (int position = 1; position <= categories_.Count(); ++position) {
        auto category = categories_.Item(position);
        if (category->CategoryChanged()) {
            unsaved_.push_back(std::move(category));
        }
    }
}

bool UnsavedCategories::SettleBeforeQuit(QWidget* owner, Prompter& prompter) {
    // Only Retry empties the list, so after an Export the record is written and the question is
    // asked again.
    while (!unsaved_.empty()) {
        // The record is written before anything is tried, so that whatever happens next (a
        // crash in a file dialog, a logout) the changes wait for the next start.
        KeepForNextStart();
        switch (prompter.MsgBox(owner, Question(), tr("Changes Not Saved"), Prompter::Icon::Warning,
                                Prompter::Buttons::RetryExportQuit)) {
        case Prompter::Answer::Retry:
            Retry();
            break;
        case Prompter::Answer::Export:
            Export(owner, prompter);
            break;
        case Prompter::Answer::Quit:
            return true;
        // Any other answer, such as a closed question, keeps the game running.
        default:
            return false;
        }
    }
    return true;
}

void UnsavedCategories::KeepForNextStart() {
    // Every pass rewrites each remaining category's record, so each record holds the changes as
    // they stand before this answer.
    auto files = std::make_shared<PosixFileSystem>();
    for (const auto& category : unsaved_) {
        RecoveryRecord(files, recoveryFolder_, categories_.Folder(), category->CategoryName())
            .Keep(category->UnsavedChanges());
    }
}

QString UnsavedCategories::Question() const {
    QStringList names;
    QStringList reasons;
    // A category whose last save failure is None adds its name but no reason line.
    for (const auto& category : unsaved_) {
        names << EditorText::ShownName(*category);
        const Category::SaveFailure& failure = category->LastSaveFailure();
        if (failure.kind != Category::SaveFailure::Kind::None) {
            reasons << EditorText::SaveFailureText(failure);
        }
    }
    return tr("The changes to %1 could not be saved in their files.\n\n%2\n\nRetry the save, "
              "export the puzzles to a file, or quit and keep the changes: the next start "
              "offers them again.")
        .arg(names.join(QStringLiteral(", ")), reasons.join(QLatin1Char('\n')));
}

void UnsavedCategories::Retry() {
    auto files = std::make_shared<PosixFileSystem>();
    std::vector<std::shared_ptr<Category>> failed;
    for (const auto& category : unsaved_) {
        // The changes and the phrases shown are taken before the save, because a failed save may
        // leave the category holding another file's puzzles.
        const PuzzleChanges changes = category->UnsavedChanges();
        const std::vector<std::string> shown = category->GetPhrases();
        bool saved = category->SavePhrases();
        // For any other failure kind, `saved` stays as SavePhrases gave it.
        switch (category->LastSaveFailure().kind) {
        case Category::SaveFailure::Kind::ChangedElsewhere:
            // The category now holds the other program's file: the changes go onto it.
            saved = RecoveredEdits::MergeAndSave(*category, changes);
            break;
        case Category::SaveFailure::Kind::Removed:
            // Removed elsewhere: the puzzles the player sees make the file anew.
            category->SetPhrases(shown);
            saved = category->SaveAsNewFile();
            // A file put there meanwhile has been read: the changes go onto it.
            if (!saved &&
                category->LastSaveFailure().kind == Category::SaveFailure::Kind::ChangedElsewhere) {
                saved = RecoveredEdits::MergeAndSave(*category, changes);
            }
            break;
        default:
            break;
        }
        // A saved category's record goes, so the next start does not offer it again; a failed one
        // keeps the record KeepForNextStart wrote.
        if (saved) {
            RecoveryRecord(files, recoveryFolder_, categories_.Folder(), category->CategoryName())
                .Remove();
        } else {
            failed.push_back(category);
        }
    }
    unsaved_ = std::move(failed);
}

void UnsavedCategories::Export(QWidget* owner, Prompter& prompter) {
    // One transfer serves every category, each exported by its name.
    PuzzleFileTransfer transfer(categories_, prompter, owner);
    for (const auto& category : unsaved_) {
        transfer.Export(category->CategoryName());
    }
}
