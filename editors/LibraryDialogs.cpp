#include "LibraryDialogs.h"

#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "QtPrompter.h"
#include "ShippedCategories.h"
#include "ShippedCategoriesDialog.h"

namespace LibraryDialogs {

void EditCategories(QWidget* owner, CategoryLibrary& categories) {
    QtPrompter prompter;
    EditCategories(owner, categories, prompter);
}

void EditCategories(QWidget* owner, CategoryLibrary& categories, Prompter& prompter) {
    CategoryEditor dialog(categories, prompter, owner);
    dialog.exec();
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
                          const std::string& shippedFolder) {
    QtPrompter prompter;
    AddShippedCategories(owner, categories, shippedFolder, prompter);
}

void AddShippedCategories(QWidget* owner, CategoryLibrary& categories,
                          const std::string& shippedFolder, Prompter& prompter) {
    std::vector<std::string> missing = ShippedCategories(shippedFolder, categories).Missing();
    if (missing.empty()) {
        prompter.MsgBox(
            owner, ShippedCategoriesDialog::tr("Your folder already has every shipped category."),
            ShippedCategoriesDialog::tr("Add Shipped Categories"), Prompter::Icon::Information,
            Prompter::Buttons::OK);
        return;
    }
    ShippedCategoriesDialog dialog(shippedFolder, std::move(missing), categories, prompter, owner);
    dialog.exec();
}

} // namespace LibraryDialogs
