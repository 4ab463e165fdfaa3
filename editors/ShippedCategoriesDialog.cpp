/*
 * Lets the player choose, language by language, which shipped categories missing from their folder
 * to add. The combo box holds one entry per offer in offers_ order, so its index also indexes
 * offers_ and unchecked_. Switching language first saves the shown list's unchecked names, so the
 * marks survive going back and forth. OK adds only the checked names of the offer on screen,
 * through ShippedCategories, and reports the outcome in a message box.
 */
#include "ShippedCategoriesDialog.h"

#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStringList>

#include "CheckList.h"
#include "DialogGeometry.h"
#include "EditorText.h"
#include "FailureText.h"
#include "Prompter.h"
#include "ShippedCategories.h"
#include "SortedRows.h"

using DialogGeometry::Place;

namespace {

// The languages the game has libraries of, named in the player's language.
constexpr struct {
    // Matched against an offer's language code.
    const char* code;
    const char* name;
} kLanguageNames[] = {
    {"en", QT_TRANSLATE_NOOP("ShippedCategoriesDialog", "English")},
    {"de", QT_TRANSLATE_NOOP("ShippedCategoriesDialog", "German")},
    {"fr", QT_TRANSLATE_NOOP("ShippedCategoriesDialog", "French")},
    {"es", QT_TRANSLATE_NOOP("ShippedCategoriesDialog", "Spanish")},
};

} // namespace

ShippedCategoriesDialog::ShippedCategoriesDialog(std::vector<Offer> offers,
                                                 CategoryLibrary& categories, Prompter& prompter,
                                                 QWidget* parent)
    : QDialog(parent), language_(new QComboBox(this)), list_(new CheckList(this)),
      ok_(new QPushButton(tr("&OK"), this)), cancel_(new QPushButton(tr("Cancel"), this)),
      offers_(std::move(offers)), unchecked_(offers_.size()), categories_(categories),
      prompter_(prompter) {
    setWindowTitle(tr("Add Shipped Categories"));
    DialogGeometry::MakeFixedDialog(*this, 3495, 4890);
    auto* label = new QLabel(tr("These categories come with the game but are not in your folder. "
                                "Check the ones to add; your own categories stay as they are."),
                             this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    auto* languageLabel = new QLabel(tr("&Language:"), this);
    languageLabel->setBuddy(language_);
    Place(*label, 240, 120, 3015, 735);
    Place(*languageLabel, 300, 1095, 1035, 315);
    Place(*language_, 1335, 1065, 1860, 345);
    Place(*list_, 300, 1500, 2895, 2760);
    Place(*ok_, 1200, 4440, 975, 375);
    Place(*cancel_, 2280, 4440, 975, 375);
    DialogGeometry::FitButtonRow({ok_, cancel_});
    DialogGeometry::FitLabelHeight(*this, *label);
    language_->setObjectName(QStringLiteral("language"));
    list_->setObjectName(QStringLiteral("categories"));
    list_->setAccessibleName(tr("Shipped categories"));
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    ok_->setDefault(true);
    for (const Offer& offer : offers_) {
        language_->addItem(LanguageName(offer.language));
    }
    // The first addItem made index 0 current before the signal was connected, so the first list is
    // filled here. With no offers, ShowOffer returns at its range check.
    ShowOffer(0);
    connect(language_, &QComboBox::currentIndexChanged, this, &ShippedCategoriesDialog::ShowOffer);
    connect(ok_, &QPushButton::clicked, this, &ShippedCategoriesDialog::OkClicked);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QString ShippedCategoriesDialog::LanguageName(const std::string& code) {
    for (const auto& language : kLanguageNames) {
        if (code == language.code) {
            return tr(language.name);
        }
    }
    // A code not in the table is named in its own language with a raised first letter; when Qt
    // gives no name, the code itself is shown.
    const QString native = QLocale(QString::fromStdString(code)).nativeLanguageName();
    if (native.isEmpty()) {
        return QString::fromStdString(code);
    }
    return native.front().toUpper() + native.mid(1);
}

void ShippedCategoriesDialog::KeepMarks() {
    // shown_ below zero means no list has been shown, so there are no marks to keep.
    if (shown_ < 0) {
        return;
    }
    std::set<std::string>& unchecked = unchecked_[static_cast<std::size_t>(shown_)];
    unchecked.clear();
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->checkState() != Qt::Checked) {
            // Rows are keyed by the stored category name in UserRole, not by the shown text.
            unchecked.insert(list_->item(row)->data(Qt::UserRole).toByteArray().toStdString());
        }
    }
}

void ShippedCategoriesDialog::ShowOffer(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= offers_.size()) {
        return;
    }
    // The marks must be kept before shown_ changes and the list is cleared, or they would be filed
    // under the new offer or lost.
    KeepMarks();
    shown_ = index;
    list_->clear();
    const Offer& offer = offers_[static_cast<std::size_t>(index)];
    const std::set<std::string>& unchecked = unchecked_[static_cast<std::size_t>(index)];
    for (const std::string& name : offer.missing) {
        auto* row = new QListWidgetItem(EditorText::ToDisplay(name));
        row->setData(Qt::UserRole, QByteArray::fromStdString(name));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(unchecked.contains(name) ? Qt::Unchecked : Qt::Checked);
        SortedRows::Insert(*list_, row);
    }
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
    // The dialog closes even when nothing is checked, and then no report is shown.
    if (names.empty()) {
        return;
    }
    // Only the offer on screen is added; marks kept for other languages are not used.
    ShippedCategories shipped(offers_[static_cast<std::size_t>(shown_)].folder, categories_);
    const ShippedCategories::Outcome outcome = shipped.Add(names);
    // The icon is a warning when any name failed.
    prompter_.MsgBox(parentWidget(), ReportText(outcome), tr("Add Shipped Categories"),
                     outcome.failed.empty() ? Prompter::Icon::Information : Prompter::Icon::Warning,
                     Prompter::Buttons::OK);
}

QString
ShippedCategoriesDialog::ReportText(const ShippedCategories::Outcome& outcome,
                                    const std::function<QString(const std::string&)>& shownName) {
    QStringList paragraphs;
    const auto& added = outcome.added;
    if (!added.empty()) {
        const int count = static_cast<int>(added.size());
        // Three added gives "3 categories were added:" and then one name per line.
        QString text = count == 1 ? tr("1 category was added:")
                                  : tr("%n categories were added:", nullptr, count);
        for (const std::string& name : added) {
            text += QLatin1Char('\n') + shownName(name);
        }
        paragraphs << text;
    }
    if (!outcome.failed.empty()) {
        QString text = tr("Not added:");
        for (const ShippedCategories::Failure& failure : outcome.failed) {
            text +=
                QLatin1Char('\n') + tr("%1: %2").arg(shownName(failure.name), FailureText(failure));
        }
        paragraphs << text;
    }
    // With nothing added and nothing failed the report is a single sentence; otherwise the
    // paragraphs are joined by a blank line.
    return paragraphs.isEmpty() ? tr("No category was added.")
                                : paragraphs.join(QStringLiteral("\n\n"));
}

QString ShippedCategoriesDialog::FailureText(const ShippedCategories::Failure& failure) {
    using Why = ShippedCategories::Failure::Why;
    // The two known reasons get fixed texts; System falls through to the error's own text.
    switch (failure.why) {
    case Why::AlreadyHeld:
        return tr("your folder has a category of that name");
    case Why::FileInTheWay:
        return tr("a file of that name is already in your folder");
    case Why::System:
        break;
    }
    return FailureText::Of(failure.error);
}
