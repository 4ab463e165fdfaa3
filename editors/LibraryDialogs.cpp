#include "LibraryDialogs.h"

#include "QtPrompter.h"
#include "frmCategoryOptions.h"
#include "frmEditCategories.h"

namespace LibraryDialogs {

void EditCategories(QWidget* owner, CCategories& categories, std::string& editCategoryName) {
    QtPrompter prompter;
    EditCategories(owner, categories, editCategoryName, prompter);
}

void EditCategories(QWidget* owner, CCategories& categories, std::string& editCategoryName,
                    Prompter& prompter) {
    frmEditCategories dialog(categories, editCategoryName, prompter, owner);
    dialog.exec();
}

void CategoryOptions(QWidget* owner, CCategories& categories) {
    QtPrompter prompter;
    CategoryOptions(owner, categories, prompter);
}

void CategoryOptions(QWidget* owner, CCategories& categories, Prompter& prompter) {
    frmCategoryOptions dialog(categories, prompter, owner);
    dialog.exec();
}

} // namespace LibraryDialogs
