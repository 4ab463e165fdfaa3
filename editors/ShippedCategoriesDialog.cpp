#include "ShippedCategoriesDialog.h"

#include <QByteArray>
#include <QLabel>
#include <QPushButton>

#include "CheckList.h"
#include "DialogGeometry.h"
#include "EditorText.h"
#include "Prompter.h"
#include "ShippedCategories.h"
#include "SortedRows.h"

using DialogGeometry::Place;

ShippedCategoriesDialog::ShippedCategoriesDialog(const std::string& shippedFolder,
                                                 std::vector<std::string> missing,
                                                 CategoryLibrary& categories, Prompter& prompter,
                                                 QWidget* parent)
    : QDialog(parent), list_(new CheckList(this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)), shippedFolder_(shippedFolder),
      categories_(categories), prompter_(prompter) {
    setWindowTitle(QStringLiteral("Add Shipped Categories"));
    DialogGeometry::MakeFixedDialog(*this, 3495, 4470);
    auto* label =
        new QLabel(QStringLiteral("These categories come with the game but are not in your folder. "
                                  "Check the ones to add; your own categories stay as they are."),
                   this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    Place(*label, 240, 120, 3015, 735);
    Place(*list_, 300, 1080, 2895, 2760);
    Place(*ok_, 1200, 4020, 975, 375);
    Place(*cancel_, 2280, 4020, 975, 375);
    DialogGeometry::FitLabelHeight(*this, *label);
    list_->setObjectName(QStringLiteral("categories"));
    list_->setAccessibleName(QStringLiteral("Shipped categories"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    ok_->setDefault(true);
    for (const std::string& name : missing) {
        auto* row = new QListWidgetItem(EditorText::ToDisplay(name));
        row->setData(Qt::UserRole, QByteArray::fromStdString(name));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
        SortedRows::Insert(*list_, row);
    }
    connect(ok_, &QPushButton::clicked, this, &ShippedCategoriesDialog::OkClicked);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<std::string> ShippedCategoriesDialog::CheckedNames() const {
    std::vector<std::string> names;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->checkState() == Qt::Checked) {
            names.push_back(list_->item(row)->data(Qt::UserRole).toByteArray().toStdString());
        }
    }
    return names;
}

void ShippedCategoriesDialog::OkClicked() {
    const std::vector<std::string> names = CheckedNames();
    accept();
    if (names.empty()) {
        return;
    }
    ShippedCategories shipped(shippedFolder_, categories_);
    const ShippedCategories::Outcome outcome = shipped.Add(names);
    prompter_.MsgBox(parentWidget(), EditorText::FromSystemText(ShippedCategories::Report(outcome)),
                     QStringLiteral("Add Shipped Categories"),
                     outcome.failed.empty() ? Prompter::Icon::Information : Prompter::Icon::Warning,
                     Prompter::Buttons::OK);
}
