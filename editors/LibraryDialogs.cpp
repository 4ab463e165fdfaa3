/*
 * Opens the library dialogs from the Categories menu, modally, and returns once they close. Most
 * entry points come in two forms: one makes a QtPrompter on the stack and passes it to the other,
 * which takes any Prompter, so a caller can supply its own prompts in place of Qt message boxes.
 * AddShippedCategories first gathers, library by library, the shipped categories the collection
 * lacks, and shows its dialog only when at least one library lacks some.
 */
#include "LibraryDialogs.h"

#include "CategoryEditor.h"
#include "CategoryLibrary.h"
#include "CategoryOptionsDialog.h"
#include "QtPrompter.h"
#include "RecoveredEdits.h"
#include "ShippedCategories.h"
#include "ShippedCategoriesDialog.h"
#include "ShippedLibraries.h"
#include "UnsavedCategories.h"

namespace LibraryDialogs {

void EditCategories(QWidget* owner, CategoryLibrary& categories,
                    const std::string& recoveryFolder) {
    // The prompter lives for this call only, long enough for the dialog that uses it.
    QtPrompter prompter;
    EditCategories(owner, categories, prompter, recoveryFolder);
}

void EditCategories(QWidget* owner, CategoryLibrary& categories, Prompter& prompter,
                    const std::string& recoveryFolder) {
    CategoryEditor dialog(categories, prompter, owner, recoveryFolder);
    // exec blocks until the dialog closes; its result is ignored.
    dialog.exec();
}

void OfferRecoveredEdits(QWidget* owner, CategoryLibrary& categories,
                         const std::string& recoveryFolder) {
    QtPrompter prompter;
    RecoveredEdits::Offer(owner, categories, recoveryFolder, prompter);
}

bool SettleUnsavedCategories(QWidget* owner, CategoryLibrary& categories,
                             const std::string& recoveryFolder) {
    QtPrompter prompter;
    return SettleUnsavedCategories(owner, categories, recoveryFolder, prompter);
}

bool SettleUnsavedCategories(QWidget* owner, CategoryLibrary& categories,
                             const std::string& recoveryFolder, Prompter& prompter) {
    // The answer of SettleBeforeQuit is returned as it is.
    UnsavedCategories unsaved(categories, recoveryFolder);
    return unsaved.SettleBeforeQuit(owner, prompter);
}

void CategoryOptions(QWidget* owner, CategoryLibrary& categories) {
    QtPrompter prompter;
    CategoryOptions(owner, categories, prompter);
}

void CategoryOptions(QWidget* owner, CategoryLibrary& categories, Prompter& prompter) {
    CategoryOptionsDialog dialog(categories, prompter, owner);
    dialog.exec();
}

void AddShippedCategories(QWidget* owner, CategoryLibrary& categories,
                          const std::string& shippedFolder, const std::string& language) {
    QtPrompter prompter;
    AddShippedCategories(owner, categories, shippedFolder, language, prompter);
}

void AddShippedCategories(QWidget* owner, CategoryLibrary& categories,
                          const std::string& shippedFolder, const std::string& language,
                          Prompter& prompter) {
    std::vector<ShippedCategoriesDialog::Offer> offers;
    // Libraries are found on the same file system the category library uses, and InOrder ranks
    // them for `language`.
    const ShippedLibraries libraries(shippedFolder, categories.FileSystemInUse());
    for (const ShippedLibraries::Library& library : libraries.InOrder(language)) {
        // The shipped names this library has that `categories` does not yet hold; a library
        // lacking none makes no offer.
        std::vector<std::string> missing = ShippedCategories(library.folder, categories).Missing();
        if (!missing.empty()) {
            offers.push_back({library.language, library.folder, std::move(missing)});
        }
    }
    // With no offers the dialog would be empty, so a message alone is shown.
    if (offers.empty()) {
        prompter.MsgBox(
            owner, ShippedCategoriesDialog::tr("Your folder already has every shipped category."),
            ShippedCategoriesDialog::tr("Add Shipped Categories"), Prompter::Icon::Information,
            Prompter::Buttons::OK);
        return;
    }
    // The offers are moved into the dialog.
    ShippedCategoriesDialog dialog(std::move(offers), categories, prompter, owner);
    dialog.exec();
}

} // namespace LibraryDialogs
