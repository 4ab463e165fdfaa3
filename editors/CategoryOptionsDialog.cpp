#include "CategoryOptionsDialog.h"

#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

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
    DialogGeometry::FitLabelHeight(*this, *instruction_);
    okButton_->setDefault(true);

    // Esc and the close box reject the dialog just as Cancel does.
    connect(okButton_, &QPushButton::clicked, this, &CategoryOptionsDialog::ApplyChecks);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
}

void CategoryOptionsDialog::Fill() {
    for (int position = 1; position <= categories_.Count(); ++position) {
        const auto category = categories_.Item(position);
        const std::string& name = category->CategoryName();
        auto* row = new QListWidgetItem(EditorText::ToDisplay(name) +
                                        EditorText::UnreadableMark(*category));
        row->setData(Qt::UserRole, QByteArray::fromStdString(name));
        row->setData(kPositionRole, position);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(category->Enabled() ? Qt::Checked : Qt::Unchecked);
        SortedRows::Insert(*categoryList_, row);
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

void CategoryOptionsDialog::ApplyChecks() {
    if (!AnyRowChecked()) {
        prompter_.MsgBox(this, tr("At least one category needs to be checked."),
                         tr("Nothing Checked"), Prompter::Icon::Information, Prompter::Buttons::OK);
        return;
    }
    QStringList unsaved;
    QStringList changedElsewhere;
    QStringList unsynced;
    for (int row = 0; row < categoryList_->count(); ++row) {
        const QListWidgetItem* item = categoryList_->item(row);
        const std::string key = item->data(Qt::UserRole).toByteArray().toStdString();
        const QString name = EditorText::ToDisplay(key);
        try {
            // A category without a name (a file named ".pz" alone) has no key to look it up by;
            // the collection cannot change while this modal dialog is open, so its position holds.
            const auto category = key.empty() ? categories_.Item(item->data(kPositionRole).toInt())
                                              : categories_.Item(key);
            const bool checked = item->checkState() == Qt::Checked;
            // Only the marks the player changed are written: every other file may have been
            // changed meanwhile by another copy of the game or another program.
            if (category->Enabled() == checked) {
                continue;
            }
            category->SetEnabled(checked);
            if (category->SavePhrases()) {
                continue;
            }
            const auto& failure = category->LastSaveFailure();
            const QString line = name + QStringLiteral(" (") +
                                 EditorText::FromSystemText(failure.reason) + QStringLiteral(")");
            if (failure.kind == Category::SaveFailure::Kind::ChangedElsewhere) {
                changedElsewhere << line;
            } else if (failure.kind == Category::SaveFailure::Kind::WrittenUnsynced) {
                unsynced << line;
            } else {
                unsaved << line;
            }
        } catch (const std::exception&) {
            unsaved << name;
        }
    }
    QStringList parts;
    if (!unsaved.isEmpty()) {
        // The choice holds for this run all the same; the player must know it will not last.
        parts << tr("Your choice could not be saved in the files of these "
                    "categories:\n\n") +
                     unsaved.join(QStringLiteral("\n")) +
                     tr("\n\nIt applies until you quit the game; their files are "
                        "unchanged.");
    }
    if (!changedElsewhere.isEmpty()) {
        parts << tr("Another program changed the files of these categories since "
                    "the game read them, so your choice was not saved in them:\n\n") +
                     changedElsewhere.join(QStringLiteral("\n")) +
                     tr("\n\nThe files stay as that program left them, and the game "
                        "now uses what they hold.");
    }
    if (!unsynced.isEmpty()) {
        parts << tr("The files of these categories hold your choice, but the system "
                    "could not confirm that it is safely on disk:\n\n") +
                     unsynced.join(QStringLiteral("\n"));
    }
    if (!parts.isEmpty()) {
        prompter_.MsgBox(this, parts.join(QStringLiteral("\n\n")), tr("Options Not Saved"),
                         Prompter::Icon::Warning, Prompter::Buttons::OK);
    }
    // The dialog closes at once: the window it returns to says what became of the choice.
    Announcer::Of(parentWidget() != nullptr ? parentWidget() : this)
        .Announce(QStringLiteral("Category options saved: %1 of %2 categories in play.")
                      .arg(CheckedRows())
                      .arg(categoryList_->count()));
    accept();
}
