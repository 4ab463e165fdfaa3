#include "LibraryDialogs.h"

#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "QtPrompter.h"

namespace LibraryDialogs {

void EditCategories(QWidget* owner, CategoryLibrary& categories, std::string& editCategoryName) {
    QtPrompter prompter;
    EditCategories(owner, categories, editCategoryName, prompter);
}

void EditCategories(QWidget* owner, CategoryLibrary& categories, std::string& editCategoryName,
                    Prompter& prompter) {
    CategoryEditor dialog(categories, editCategoryName, prompter, owner);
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

} // namespace LibraryDialogs
