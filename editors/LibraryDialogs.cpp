#include "LibraryDialogs.h"

#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "QtPrompter.h"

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

} // namespace LibraryDialogs
