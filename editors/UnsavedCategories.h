// Categories whose changes their files did not take (a full disk, a folder that refuses writes),
// as the game ends. Exit asks what becomes of them: Retry the saves, Export the puzzles to a file,
// or Quit and keep the changes in recovery records (RecoveryRecord) for the next start, which
// offers them (RecoveredEdits). A stop signal asks nothing: the record a failed save left is there
// already.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class Category;
class CategoryLibrary;
class Prompter;
class QWidget;

class UnsavedCategories {
    Q_DECLARE_TR_FUNCTIONS(UnsavedCategories)

public:
    // The categories of `categories` that hold changes not in their files; their records are
    // kept in `recoveryFolder`.
    UnsavedCategories(CategoryLibrary& categories, std::string recoveryFolder);

    bool Empty() const { return unsaved_.empty(); }

    // Asks until the player decides, and answers whether the game may end: true after saves that
    // all succeeded or after Quit and Keep, false when the player closed the question.
    bool SettleBeforeQuit(QWidget* owner, Prompter& prompter);
    // "The changes to Animals could not be saved ..." with each category's reason.
    QString Question() const;

private:
    // Keeps every category's changes in its recovery record.
    void KeepForNextStart();
    // Saves each category again; keeps those that still fail.
    void Retry();
    void Export(QWidget* owner, Prompter& prompter);

    CategoryLibrary& categories_;
    std::string recoveryFolder_;
    std::vector<std::shared_ptr<Category>> unsaved_;
};
