#include "CategoryOptionsDialog.h"

#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ActivationRefresh.h"
#include "Announcer.h"
#include "CategoryLibrary.h"
#include "CheckList.h"
#include "DialogGeometry.h"
#include "EditorText.h"
#include "Prompter.h"
#include "SortedRows.h"

using DialogGeometry::Place;

namespace {

constexpr int kPositionRole = Qt::UserRole + 1;
constexpr int kFilledMarkRole = Qt::UserRole + 2;

// How often a choice is made again when the file keeps changing while it is saved.
constexpr int kSaveAttempts = 3;

using Kind = Category::SaveFailure::Kind;

} // namespace

CategoryOptionsDialog::CategoryOptionsDialog(CategoryLibrary& categories, Prompter& prompter,
                                             QWidget* parent)
    : QDialog(parent), instruction_(new QLabel(this)), categoryList_(new CheckList(this)),
      okButton_(new QPushButton(tr("&OK"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)), categories_(categories),
      prompter_(prompter) {
    setWindowTitle(tr("Category Options"));
    DialogGeometry::MakeFixedDialog(*this, 3495, 4470);
    // The names by which tests and tools find the controls.
    instruction_->setObjectName(QStringLiteral("Label1"));
    categoryList_->setObjectName(QStringLiteral("lstCategories"));
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));

    instruction_->setText(tr("Place a check mark next to each category that you want to "
                             "play.  If you don't care for a category, then  uncheck that "
                             "category."));
    instruction_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    instruction_->setWordWrap(true);
    Place(*instruction_, 240, 120, 3015, 735);
    Place(*categoryList_, 300, 1080, 2895, 2760);
    Place(*okButton_, 1200, 4020, 975, 375);
    Place(*cancelButton_, 2280, 4020, 975, 375);
    DialogGeometry::FitButtonRow({okButton_, cancelButton_});
    DialogGeometry::FitLabelHeight(*this, *instruction_);
    okButton_->setDefault(true);

    // Esc and the close box reject the dialog just as Cancel does.
    connect(okButton_, &QPushButton::clicked, this, &CategoryOptionsDialog::ApplyChecks);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
    ActivationRefresh::Install(*this, [this] { RefreshFromFolder(); });
}

void CategoryOptionsDialog::Fill() {
    for (int position = 1; position <= categories_.Count(); ++position) {
        const auto category = categories_.Item(position);
        const std::string& name = category->CategoryName();
        auto* row = new QListWidgetItem(EditorText::ShownName(*category) +
                                        EditorText::UnreadableMark(*category));
        row->setData(Qt::UserRole, QByteArray::fromStdString(name));
        row->setData(kPositionRole, position);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        const Qt::CheckState mark = category->Enabled() ? Qt::Checked : Qt::Unchecked;
        row->setCheckState(mark);
        row->setData(kFilledMarkRole, static_cast<int>(mark));
        SortedRows::Insert(*categoryList_, row);
    }
}

std::map<QByteArray, Qt::CheckState> CategoryOptionsDialog::ChangedMarks() const {
    std::map<QByteArray, Qt::CheckState> marks;
    for (int row = 0; row < categoryList_->count(); ++row) {
        const QListWidgetItem* item = categoryList_->item(row);
        if (item->checkState() != item->data(kFilledMarkRole).toInt()) {
            marks.emplace(item->data(Qt::UserRole).toByteArray(), item->checkState());
        }
    }
    return marks;
}

void CategoryOptionsDialog::RefreshFromFolder() {
    const CategoryLibrary::FolderChanges changes = categories_.Refresh();
    if (!changes.Any()) {
        return;
    }
    std::map<QByteArray, Qt::CheckState> marks = ChangedMarks();
    const QListWidgetItem* current = categoryList_->currentItem();
    QByteArray selected = current != nullptr ? current->data(Qt::UserRole).toByteArray() : "";
    // A category renamed elsewhere keeps the player's mark and selection under its new name.
    for (const auto& [from, to] : changes.renamed) {
        const QByteArray oldKey = QByteArray::fromStdString(from);
        const QByteArray newKey = QByteArray::fromStdString(to);
        if (const auto mark = marks.find(oldKey); mark != marks.end()) {
            marks.emplace(newKey, mark->second);
        }
        if (selected == oldKey) {
            selected = newKey;
        }
    }
    categoryList_->clear();
    Fill();
    for (int row = 0; row < categoryList_->count(); ++row) {
        QListWidgetItem* item = categoryList_->item(row);
        const QByteArray key = item->data(Qt::UserRole).toByteArray();
        if (const auto mark = marks.find(key); mark != marks.end()) {
            item->setCheckState(mark->second);
        }
        if (key == selected) {
            categoryList_->setCurrentRow(row);
        }
    }
}

bool CategoryOptionsDialog::AnyRowChecked() const {
    return CheckedRows() > 0;
}

int CategoryOptionsDialog::CheckedRows() const {
    int checked = 0;
    for (int row = 0; row < categoryList_->count(); ++row) {
        checked += categoryList_->item(row)->checkState() == Qt::Checked ? 1 : 0;
    }
    return checked;
}

int CategoryOptionsDialog::EnabledCategories() const {
    int enabled = 0;
    for (int position = 1; position <= categories_.Count(); ++position) {
        enabled += categories_.Item(position)->Enabled() ? 1 : 0;
    }
    return enabled;
}

void CategoryOptionsDialog::ApplyChecks() {
    if (!AnyRowChecked()) {
        prompter_.MsgBox(this, tr("At least one category needs to be checked."),
                         tr("Nothing Checked"), Prompter::Icon::Information, Prompter::Buttons::OK);
        return;
    }
    Outcomes outcomes;
    std::vector<std::shared_ptr<Category>> removed;
    for (int row = 0; row < categoryList_->count(); ++row) {
        const QListWidgetItem* item = categoryList_->item(row);
        // The row's position, not its name: a look-up by name per row made OK quadratic in the
        // number of categories. Nothing changes the collection while this modal dialog is open
        // until the removed categories are dropped below.
        const auto category = categories_.Item(item->data(kPositionRole).toInt());
        if (Apply(*category, item->checkState() == Qt::Checked, outcomes)) {
            removed.push_back(category);
        }
    }
    for (const auto& category : removed) {
        Drop(*category);
    }
    Tell(outcomes);
    // The dialog closes at once: the window it returns to says what became of the choice.
    Announcer::Of(parentWidget() != nullptr ? parentWidget() : this)
        .Announce(
            tr("Category options saved: %1 of %n categories in play.", nullptr, categories_.Count())
                .arg(EnabledCategories()));
    accept();
}

bool CategoryOptionsDialog::Apply(Category& category, bool checked, Outcomes& outcomes) {
    // Only the marks the player changed are written: every other file may have been changed
    // meanwhile by another copy of the game or another program.
    if (category.Enabled() == checked) {
        return false;
    }
    const QString name = EditorText::ShownName(category);
    bool changedElsewhere = false;
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        // A refused save reads the file again, the mark included: the choice is made again on
        // the version another program left.
        category.SetEnabled(checked);
        if (category.SavePhrases()) {
            if (changedElsewhere) {
                outcomes.savedOnTheirs << name;
            }
            return false;
        }
        changedElsewhere = category.LastSaveFailure().kind == Kind::ChangedElsewhere;
        if (!changedElsewhere) {
            break;
        }
    }
    const auto& failure = category.LastSaveFailure();
    const QString line =
        name + QStringLiteral(" (") + EditorText::SaveFailureText(failure) + QStringLiteral(")");
    switch (failure.kind) {
    case Kind::Removed:
        outcomes.removed << line;
        return true;
    case Kind::ChangedElsewhere:
        outcomes.changedElsewhere << line;
        break;
    case Kind::WrittenUnsynced:
        outcomes.unsynced << line;
        break;
    default:
        outcomes.unsaved << line;
        break;
    }
    return false;
}

void CategoryOptionsDialog::Drop(const Category& category) {
    if (category.CategoryName().empty()) {
        return;
    }
    try {
        categories_.Remove(category.CategoryName());
    } catch (const std::exception&) {
        // The file being gone is what Remove reports here, and the category is dropped; a file
        // that came back meanwhile is kept, and so is its category.
    }
}

void CategoryOptionsDialog::Tell(const Outcomes& outcomes) {
    QStringList parts;
    if (!outcomes.unsaved.isEmpty()) {
        // The choice holds for this run all the same; the player must know it will not last.
        parts << tr("Your choice could not be saved in the files of these "
                    "categories:\n\n") +
                     outcomes.unsaved.join(QStringLiteral("\n")) +
                     tr("\n\nIt applies until you quit the game; their files are "
                        "unchanged.");
    }
    if (!outcomes.removed.isEmpty()) {
        parts << tr("Another program removed the files of these categories, so they "
                    "have left the game:\n\n") +
                     outcomes.removed.join(QStringLiteral("\n"));
    }
    if (!outcomes.changedElsewhere.isEmpty()) {
        parts << tr("Another program kept changing the files of these categories, so "
                    "your choice was not saved in them:\n\n") +
                     outcomes.changedElsewhere.join(QStringLiteral("\n")) +
                     tr("\n\nThe files stay as that program left them, and the game "
                        "now uses what they hold.");
    }
    if (!outcomes.unsynced.isEmpty()) {
        parts << tr("The files of these categories hold your choice, but the system "
                    "could not confirm that it is safely on disk:\n\n") +
                     outcomes.unsynced.join(QStringLiteral("\n"));
    }
    if (!parts.isEmpty()) {
        prompter_.MsgBox(this, parts.join(QStringLiteral("\n\n")), tr("Options Not Saved"),
                         Prompter::Icon::Warning, Prompter::Buttons::OK);
    }
    if (!outcomes.savedOnTheirs.isEmpty()) {
        prompter_.MsgBox(this,
                         tr("Another program changed the files of these categories while the "
                            "game ran. Your choice was saved in the versions it left:\n\n") +
                             outcomes.savedOnTheirs.join(QStringLiteral("\n")),
                         tr("Options Saved"), Prompter::Icon::Information, Prompter::Buttons::OK);
    }
}
