/*
 * Shows the category collection as a sorted list, one row per category with its puzzle count, and
 * turns the buttons into calls on the CategoryLibrary it is given. Each row keeps the category's
 * exact name as bytes under Qt::UserRole, and every action reads the selection through
 * SelectedName before acting. Most actions finish by rebuilding the whole list with
 * LoadCategoryList, which resets the running total and the selection, so they restore the
 * selection with SelectName where it matters. ActivationRefresh runs RefreshFromFolder whenever
 * the dialog becomes active again, so changes made to the folder from outside show up.
 */
#include "CategoryEditor.h"

#include <QByteArray>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ActivationRefresh.h"
#include "Announcer.h"
#include "CategoryLibrary.h"
#include "CategoryName.h"
#include "DialogGeometry.h"
#include "EditorText.h"
#include "FailureText.h"
#include "Prompter.h"
#include "PuzzleEditor.h"
#include "PuzzleFileTransfer.h"
#include "RowFocusAnnouncer.h"
#include "SortedRows.h"

using DialogGeometry::Place;
using EditorText::ToDisplay;

namespace {

// Puts a name in double quotes for message text; the std::string overload first turns the stored
// name into display text with ToDisplay.
QString Quoted(const QString& shown) {
    return QStringLiteral("\"") + shown + QStringLiteral("\"");
}

QString Quoted(const std::string& name) {
    return Quoted(ToDisplay(name));
}

// The row's name as the player reads it (EditorText::ShownName).
constexpr int kShownRole = Qt::UserRole + 1;

} // namespace

// The controls are children of the dialog, so the dialog owns them and deletes them; the library
// and prompter are references and must outlive it.
CategoryEditor::CategoryEditor(CategoryLibrary& categories, Prompter& prompter, QWidget* parent,
                               std::string recoveryFolder)
    : QDialog(parent), categoryList_(new QListWidget(this)), totalLabel_(new QLabel(this)),
      addButton_(new QPushButton(tr("&Add Category"), this)),
      editButton_(new QPushButton(tr("&Edit Category"), this)),
      renameButton_(new QPushButton(tr("&Rename Category"), this)),
      deleteButton_(new QPushButton(tr("&Delete Category"), this)),
      importButton_(new QPushButton(tr("&Import..."), this)),
      exportButton_(new QPushButton(tr("E&xport..."), this)),
      okButton_(new QPushButton(tr("&OK"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)), categories_(categories),
      prompter_(prompter), recoveryFolder_(std::move(recoveryFolder)) {
    setWindowTitle(tr("Edit Categories"));
    // One button row taller than the original design, for Import and Export.
    DialogGeometry::MakeFixedDialog(*this, 5055, 4365);
    // The names by which tests and tools find the controls.
    categoryList_->setObjectName(QStringLiteral("lstCategories"));
    totalLabel_->setObjectName(QStringLiteral("lblTotal"));
    addButton_->setObjectName(QStringLiteral("cmdAdd"));
    editButton_->setObjectName(QStringLiteral("cmdEdit"));
    renameButton_->setObjectName(QStringLiteral("cmdRename"));
    deleteButton_->setObjectName(QStringLiteral("cmdDelete"));
    importButton_->setObjectName(QStringLiteral("cmdImport"));
    exportButton_->setObjectName(QStringLiteral("cmdExport"));
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));

    Place(*categoryList_, 180, 240, 2895, 3855);
    Place(*totalLabel_, 240, 4140, 2775, 255);
    totalLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(*addButton_, 3300, 240, 1695, 375);
    Place(*editButton_, 3300, 720, 1695, 375);
    Place(*renameButton_, 3300, 1200, 1695, 375);
    Place(*deleteButton_, 3300, 1680, 1695, 375);
    Place(*importButton_, 3300, 2160, 1695, 375);
    Place(*exportButton_, 3300, 2640, 1695, 375);
    Place(*okButton_, 3300, 3240, 1695, 375);
    Place(*cancelButton_, 3300, 3720, 1695, 375);
    DialogGeometry::FitButtonColumn(*this,
                                    {addButton_, editButton_, renameButton_, deleteButton_,
                                     importButton_, exportButton_, okButton_, cancelButton_});

    // A double-click and the Edit button run the same slot, and both act on the current row.
    connect(categoryList_, &QListWidget::itemDoubleClicked, this, &CategoryEditor::EditPuzzles);
    RowFocusAnnouncer::Install(*categoryList_);
    connect(addButton_, &QPushButton::clicked, this, &CategoryEditor::AddCategory);
    connect(editButton_, &QPushButton::clicked, this, &CategoryEditor::EditPuzzles);
    connect(renameButton_, &QPushButton::clicked, this, &CategoryEditor::RenameCategory);
    connect(deleteButton_, &QPushButton::clicked, this, &CategoryEditor::DeleteCategory);
    connect(importButton_, &QPushButton::clicked, this, &CategoryEditor::ImportPuzzles);
    connect(exportButton_, &QPushButton::clicked, this, &CategoryEditor::ExportPuzzles);
    // Every change is already in force: OK and Cancel (and Esc) only close.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // The list is filled once here; the activation hook installed next only reloads it when
    // Refresh reports a change.
    LoadCategoryList();
    ActivationRefresh::Install(*this, [this] { RefreshFromFolder(); });
}

void CategoryEditor::keyPressEvent(QKeyEvent* event) {
    // No button is the default: Enter presses a button only when it has the focus (the button
    // handles that itself), never Add Category out of the list, which Qt would otherwise make the
    // default as the first button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Every other key, including Esc, gets the dialog's normal handling.
    QDialog::keyPressEvent(event);
}

// Rows come from Item(1) through Item(Count()), a 1-based range, but SortedRows decides where each
// row lands. total_ is reset here because AddRow adds to it. Selecting row 0 leaves a valid
// selection whenever any category exists.
void CategoryEditor::LoadCategoryList() {
    categoryList_->clear();
    total_ = 0;
    for (int position = 1; position <= categories_.Count(); ++position) {
        const auto category = categories_.Item(position);
        AddRow(*category);
    }
    ShowTotal();
    if (categoryList_->count() > 0) {
        categoryList_->setCurrentRow(0);
    }
}

// With no change the list is left alone, so the selection and scroll position stay. If the
// selected category was renamed in the folder, say Fruit to Fruits, the selection follows the new
// name; if it was removed, SelectName finds no row and the first row stays selected.
void CategoryEditor::RefreshFromFolder() {
    const CategoryLibrary::FolderChanges changes = categories_.Refresh();
    if (!changes.Any()) {
        return;
    }
    std::optional<std::string> selected = SelectedName();
    for (const auto& [from, to] : changes.renamed) {
        if (selected == from) {
            selected = to;
        }
    }
    LoadCategoryList();
    if (selected) {
        SelectName(*selected);
    }
}

// %n picks the singular or plural form of the translated text from total_.
void CategoryEditor::ShowTotal() {
    totalLabel_->setText(tr("%n Total Puzzles", nullptr, total_));
}

// An unreadable mark replaces the count; otherwise a count of 12 gives " (12)" and 0 gives "
// (Empty)". The caller must call ShowTotal afterwards. The return value is the index where the
// sorted insert put the row.
int CategoryEditor::AddRow(const Category& category) {
    const std::string& name = category.CategoryName();
    const int count = category.Count();
    QString suffix = EditorText::UnreadableMark(category);
    if (suffix.isEmpty()) {
        suffix = count != 0 ? QStringLiteral(" (%1)").arg(count) : tr(" (Empty)");
    }
    const QString shown = EditorText::ShownName(category);
    auto* row = new QListWidgetItem(shown + suffix);
    // The exact name goes in as bytes so it comes back unchanged, while the shown name without its
    // suffix goes under kShownRole for prompts and messages.
    row->setData(Qt::UserRole, QByteArray::fromStdString(name));
    row->setData(kShownRole, shown);
    total_ += count;
    return SortedRows::Insert(*categoryList_, row);
}

// Returns nullopt when no row is current, for example when the list is empty.
std::optional<std::string> CategoryEditor::SelectedName() const {
    const QListWidgetItem* row = categoryList_->currentItem();
    if (row == nullptr) {
        return std::nullopt;
    }
    return row->data(Qt::UserRole).toByteArray().toStdString();
}

QString CategoryEditor::SelectedShownName() const {
    const QListWidgetItem* row = categoryList_->currentItem();
    return row == nullptr ? QString() : row->data(kShownRole).toString();
}

// Returns nullopt, after any message, when the typed text cannot be taken or is not a valid
// category name, so callers just stop.
std::optional<std::string> CategoryEditor::TakeCategoryName(const QString& typed) {
    std::optional<std::string> name = EditorText::TakeTypedText(prompter_, this, typed);
    if (!name) {
        return std::nullopt;
    }
    if (!CategoryName(*name).IsValidTyped()) {
        prompter_.MsgBox(this,
                         tr("The name you typed is invalid.\n\nA category name can "
                            "contain up to 20 characters, including spaces.\nBut, it "
                            "cannot contain any of the following characters: "
                            "\\ / : * ? \" < > |"),
                         tr("Invalid Name"), Prompter::Icon::Information, Prompter::Buttons::OK);
        return std::nullopt;
    }
    return name;
}

// except lets a rename go through when the category found is the one being renamed; pass an empty
// string when adding.
bool CategoryEditor::RefuseNameInUse(const std::string& name, const std::string& except) {
    const auto other = categories_.Find(name);
    if (!other || other->CategoryName() == except) {
        return false;
    }
    prompter_.MsgBox(this,
                     tr("There is already a category named %1.\n\nPlease choose another name.")
                         .arg(Quoted(EditorText::ShownName(*other))),
                     tr("Name In Use"), Prompter::Icon::Information, Prompter::Buttons::OK);
    return true;
}

bool CategoryEditor::Holds(const std::string& name) const {
    return categories_.Find(name) != nullptr;
}

std::string CategoryEditor::FilePath(const std::string& name) const {
    return CategoryName(name).PathIn(categories_.Folder());
}

// The error's own text is appended only when it is not empty, so an exception with no message
// yields just the sentence in `what`.
void CategoryEditor::ShowFailure(const QString& title, const QString& what,
                                 const std::exception& error) {
    QString text = what;
    if (error.what()[0] != '\0') {
        text += QStringLiteral("\n\n") + FailureText::Of(error);
    }
    prompter_.MsgBox(this, text, title, Prompter::Icon::Warning, Prompter::Buttons::OK);
}

void CategoryEditor::AddCategory() {
    const QString typed = prompter_.InputBox(this, tr("Enter the name of the category"),
                                             tr("New Category"), QString());
    // An empty answer means the box was cancelled or left blank.
    if (typed.isEmpty()) {
        return;
    }
    const auto name = TakeCategoryName(typed);
    if (!name || RefuseNameInUse(*name, std::string())) {
        return;
    }
    std::shared_ptr<Category> added;
    try {
        added = categories_.Add(FilePath(*name), *name);
    } catch (const std::exception& error) {
        ShowFailure(tr("Category Not Added"),
                    tr("The category %1 could not be added.").arg(Quoted(*name)), error);
        // After a failure the list is rebuilt, so the rows match whatever state the library was
        // left in.
        LoadCategoryList();
        return;
    }
    // A file of that name may already have held puzzles, so the row shows what was loaded.
    const int row = AddRow(*added);
    ShowTotal();
    // Only the new row is inserted, not a full reload, and its sorted index is used to select it.
    categoryList_->setCurrentRow(row);
    Announcer::Of(this).Announce(tr("Category %1 added.").arg(ToDisplay(*name)));
}

void CategoryEditor::EditPuzzles() {
    const auto name = SelectedName();
    if (!name) {
        return;
    }
    PuzzleEditor editor(categories_, *name, prompter_, this, recoveryFolder_);
    editor.exec();
    // The list is reloaded after the modal editor closes because puzzle counts and names may have
    // changed.
    LoadCategoryList();
    // The player comes back to the category just edited, under the name another copy of the game
    // may have given it meanwhile: the next Rename or Delete acts on it.
    SelectName(editor.EditedCategoryName());
}

void CategoryEditor::RenameCategory() {
    const auto oldName = SelectedName();
    if (!oldName) {
        return;
    }
    const QString shown = SelectedShownName();
    const QString typed = prompter_.InputBox(this, tr("Enter the new name of the category"),
                                             tr("Rename Category"), shown);
    // The name as offered is the same name again, also one whose characters no typed name can
    // have (日本).
    if (typed.isEmpty() || typed == shown) {
        return;
    }
    const auto newName = TakeCategoryName(typed);
    // The same name again changes nothing; a change of letter case alone is a rename.
    if (!newName || *newName == *oldName || RefuseNameInUse(*newName, *oldName)) {
        return;
    }
    // The list is reloaded whether the rename worked or not, which sets the selection back to the
    // first row.
    try {
        categories_.Rename(*oldName, *newName);
        Announcer::Of(this).Announce(
            tr("Category %1 renamed to %2.").arg(shown, ToDisplay(*newName)));
    } catch (const std::exception& error) {
        ShowFailure(
            tr("Category Not Renamed"),
            tr("The category %1 could not be renamed to %2.").arg(Quoted(shown), Quoted(*newName)),
            error);
    }
    LoadCategoryList();
}

void CategoryEditor::DeleteCategory() {
    const auto name = SelectedName();
    if (!name) {
        return;
    }
    const QString shown = SelectedShownName();
    const Prompter::Answer answer = prompter_.MsgBox(
        this,
        tr("Are you sure you want to delete the %1 category and all of its puzzles?").arg(shown),
        tr("Delete Category?"), Prompter::Icon::Question, Prompter::Buttons::YesNo);
    // Anything but Yes, including closing the box, deletes nothing.
    if (answer != Prompter::Answer::Yes) {
        return;
    }
    try {
        categories_.Remove(*name);
        Announcer::Of(this).Announce(tr("Category %1 deleted.").arg(shown));
    } catch (const std::exception& error) {
        // The collection drops a category whose file was already gone and reports the missing
        // file all the same; the player asked for exactly that, so only a category that is still
        // here is a failure to tell.
        if (Holds(*name)) {
            ShowFailure(tr("Category Not Deleted"),
                        tr("The category %1 could not be deleted.").arg(Quoted(shown)), error);
        }
    }
    LoadCategoryList();
}

void CategoryEditor::ImportPuzzles() {
    // Picking a file comes first; if the player cancels it, no target is asked for.
    PuzzleFileTransfer transfer(categories_, prompter_, this);
    if (!transfer.ChooseImportFile()) {
        return;
    }
    const auto target = ImportTarget(transfer.SuggestedName());
    if (!target) {
        return;
    }
    const bool exists = transfer.ImportInto(target->first, target->second);
    LoadCategoryList();
    // ImportInto's result decides whether there is a category to select after the reload.
    if (exists) {
        SelectName(target->first);
    }
}

// Returns the target name and whether it is a new category. If a row is selected and the player
// answers Yes, its puzzles go into that category (second value false). Otherwise the player types
// a name, with the file's suggested name filled in, and the new category is checked like one being
// added. An empty answer returns nullopt.
std::optional<std::pair<std::string, bool>>
CategoryEditor::ImportTarget(const std::string& suggested) {
    const QString title = tr("Import Puzzles");
    if (const auto selected = SelectedName()) {
        const Prompter::Answer answer = prompter_.MsgBox(
            this,
            tr("Add the puzzles to the %1 category?\n\nChoose No to put them in a new category.")
                .arg(SelectedShownName()),
            title, Prompter::Icon::Question, Prompter::Buttons::YesNo);
        if (answer == Prompter::Answer::Yes) {
            return std::make_pair(*selected, false);
        }
    }
    const QString typed =
        prompter_.InputBox(this, tr("Enter the name of the new category for the puzzles"), title,
                           ToDisplay(suggested));
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    const auto name = TakeCategoryName(typed);
    if (!name || RefuseNameInUse(*name, std::string())) {
        return std::nullopt;
    }
    return std::make_pair(*name, true);
}

// A linear scan over the stored byte names; when no row matches, the current selection stays as it
// was.
void CategoryEditor::SelectName(const std::string& name) {
    for (int row = 0; row < categoryList_->count(); ++row) {
        if (categoryList_->item(row)->data(Qt::UserRole).toByteArray().toStdString() == name) {
            categoryList_->setCurrentRow(row);
            return;
        }
    }
}

void CategoryEditor::ExportPuzzles() {
    // Export does nothing when no row is selected.
    if (const auto name = SelectedName()) {
        PuzzleFileTransfer(categories_, prompter_, this).Export(*name);
    }
}
