/*
 * Shows the player's record of play: a grid of counts above a table of rounds and wins by
 * category, with Reset and Close buttons. The constructor builds the widgets, fills them through
 * Show and fixes the dialog to its size hint. Show rewrites every label and row from a PlayRecord
 * and then calls FitTable, which sizes the table to its content. Reset asks through the
 * confirmation callback, resets the keeper, shows the fresh record and emits SaveFailed when the
 * keeper's report gives a note. Note turns a store report into status text and is called from
 * outside the dialog too.
 */
#include "StatisticsDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "FixedDialog.h"
#include "PlayRecordKeeper.h"

namespace {

// Digits grouped as the current locale writes them.
QString Number(PlayRecord::Count count) {
    return QLocale().toString(static_cast<qulonglong>(count));
}

// The stored path is UTF-8; shown with the platform's separators.
QString Path(const std::string& utf8) {
    return QDir::toNativeSeparators(QString::fromStdString(utf8));
}

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
// Column 0 holds the category's name.
constexpr int kRoundsColumn = 1;
constexpr int kWonColumn = 2;

} // namespace

StatisticsDialog::StatisticsDialog(PlayRecordKeeper& keeper, QWidget* parent,
                                   Confirmation confirmReset)
    : QDialog(parent), keeper_(keeper), confirmReset_(std::move(confirmReset)) {
    FixedDialog::GiveHints(*this);
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    auto* counts = new QGridLayout;
    // The numbers stay beside their captions however wide the table makes the dialog.
    counts->setColumnStretch(2, 1);
    // Each call adds one row below the earlier ones, so the order of these calls is the order
    // shown.
    played_ = AddCount(*counts, tr("Rounds played:"), "played");
    won_ = AddCount(*counts, tr("Won:"), "won");
    lost_ = AddCount(*counts, tr("Lost:"), "lost");
    solved_ = AddCount(*counts, tr("Solved in one go:"), "solved");
    bestTotal_ = AddCount(*counts, tr("Best total of a run:"), "bestTotal");
    longestStreak_ = AddCount(*counts, tr("Longest winning streak:"), "longestStreak");
    currentStreak_ = AddCount(*counts, tr("Current winning streak:"), "currentStreak");
    layout->addLayout(counts);

    categories_ = new QTreeWidget(this);
    categories_->setObjectName(QStringLiteral("categories"));
    categories_->setAccessibleName(tr("Rounds and wins by category"));
    categories_->setHeaderLabels({tr("Category"), tr("Rounds"), tr("Won")});
    categories_->headerItem()->setTextAlignment(kRoundsColumn, kNumber);
    categories_->headerItem()->setTextAlignment(kWonColumn, kNumber);
    categories_->setRootIsDecorated(false);
    categories_->setUniformRowHeights(true);
    categories_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The row is the unit here: the focus marks it whole, not the one cell clicked.
    categories_->setAllColumnsShowFocus(true);
    // No horizontal scroll bar: FitTable gives the table a minimum width that holds every column,
    // the name column stretching and the number columns fixed at their fitted widths.
    categories_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    categories_->header()->setStretchLastSection(false);
    categories_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    categories_->header()->setSectionResizeMode(kRoundsColumn, QHeaderView::Fixed);
    categories_->header()->setSectionResizeMode(kWonColumn, QHeaderView::Fixed);
    categories_->header()->setSectionsMovable(false);
    {
        // Rows are alike: one measured on a row that is taken out again serves an empty table.
        const QTreeWidgetItem probe(categories_, {QStringLiteral("0"), QStringLiteral("0")});
        // Taken before any real row exists, so FitTable can size even a table with no categories.
        rowHeight_ = categories_->sizeHintForRow(0);
    }
    layout->addWidget(categories_);

    // Both standard buttons: the style gives both an icon or neither.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Reset | QDialogButtonBox::Close, this);
    QPushButton* reset = buttons->button(QDialogButtonBox::Reset);
    reset->setText(tr("&Reset"));
    reset->setObjectName(QStringLiteral("reset"));
    // Not auto-default, so Enter goes to Close and never starts a reset.
    reset->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("close"));
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // Close has the reject role and closes through rejected; the Reset role emits neither accepted
    // nor rejected, hence its own clicked connection.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &StatisticsDialog::Reset);
    layout->addWidget(buttons);

    // Filled and fitted first, so the size hint the dialog is fixed to includes the table.
    Show(keeper_.Record());
    setFixedSize(sizeHint());
}

QLabel* StatisticsDialog::AddCount(QGridLayout& grid, const QString& caption, const char* name) {
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    // The numbers can be selected and copied.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAlignment(kNumber);
    auto* label = new QLabel(caption, this);
    label->setBuddy(value);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(value, row, 1);
    return value;
}

void StatisticsDialog::Show(const PlayRecord& record) {
    played_->setText(Number(record.Played()));
    won_->setText(Number(record.Won()));
    lost_->setText(Number(record.Lost()));
    solved_->setText(Number(record.Solved()));
    // A missing best total shows "none yet" rather than 0.
    bestTotal_->setText(record.BestTotal()
                            ? QLocale().toString(static_cast<qlonglong>(*record.BestTotal()))
                            : tr("none yet"));
    longestStreak_->setText(Number(record.LongestStreak()));
    currentStreak_->setText(Number(record.CurrentStreak()));
    // Old rows go first, so a second Show, after a reset, does not repeat them.
    categories_->clear();
    for (const auto& [name, counts] : record.Categories()) {
        auto* row = new QTreeWidgetItem(categories_);
        row->setText(0, QString::fromStdString(name));
        row->setText(kRoundsColumn, Number(counts.rounds));
        row->setText(kWonColumn, Number(counts.wins));
        row->setTextAlignment(kRoundsColumn, kNumber);
        row->setTextAlignment(kWonColumn, kNumber);
    }
    FitTable();
}

void StatisticsDialog::FitTable() {
    QHeaderView& header = *categories_->header();
    // One 'M' of padding per column: with a header width of 40 and content width of 52 for a
    // column, and an 'M' of 10, the column gets 62.
    const int spare = header.fontMetrics().horizontalAdvance(QLatin1Char('M'));
    int tableWidth = 2 * categories_->frameWidth();
    for (int column = 0; column < categories_->columnCount(); ++column) {
        const int needed =
            std::max(header.sectionSizeHint(column),
                     static_cast<QAbstractItemView*>(categories_)->sizeHintForColumn(column)) +
            spare;
        // The name column is left to stretch, but its need still counts towards the table's width.
        if (column != 0) {
            header.resizeSection(column, needed);
        }
        tableWidth += needed;
    }
    const int rows = categories_->topLevelItemCount();
    // Above kMostRowsShown rows a vertical scroll bar appears, so its width is added.
    if (rows > kMostRowsShown) {
        tableWidth +=
            categories_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, categories_);
    }
    categories_->setMinimumWidth(tableWidth);
    // An empty table still keeps room for one row; above kMostRowsShown rows the height stops at
    // kMostRowsShown rows and the rest scroll.
    categories_->setFixedHeight(2 * categories_->frameWidth() + header.sizeHint().height() +
                                std::clamp(rows, 1, kMostRowsShown) * rowHeight_);
}

bool StatisticsDialog::AskBeforeReset(QWidget& dialog) {
    QMessageBox box(QMessageBox::Question, dialog.windowTitle(),
                    tr("Reset every count of your statistics to zero?"),
                    QMessageBox::Yes | QMessageBox::No, &dialog);
    FixedDialog::GiveHints(box);
    // No is the default, so Enter does not reset; only Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void StatisticsDialog::Reset() {
    // When declined, nothing changes.
    if (!confirmReset_(*this)) {
        return;
    }
    // The note is made from the reset's report before the fresh record is shown.
    const QString note = Note(keeper_.Reset());
    Show(keeper_.Record());
    // The width stays: it may have been widened to hold the title.
    setFixedHeight(sizeHint().height());
    if (!note.isEmpty()) {
        // Emitted only when the report gives a note.
        emit SaveFailed(note);
    }
}

QString StatisticsDialog::Note(const PlayRecordStore::Report& report) {
    using Kind = PlayRecordStore::Report::Kind;
    switch (report.kind) {
    case Kind::SetAside:
        return tr("Your statistics file was damaged; it is kept as %1 and counting starts over.")
            .arg(Path(report.path));
    case Kind::CannotSetAside:
        return tr("Your statistics file %1 is damaged and could not be set aside (%2); this "
                  "run's statistics are not saved.")
            .arg(Path(report.path), QString::fromStdString(report.reason));
    case Kind::CannotSave:
        return tr("Your statistics could not be saved to %1 (%2).")
            .arg(Path(report.path), QString::fromStdString(report.reason));
    case Kind::None:
        break;
    }
    // Kind::None gives an empty note, which the callers treat as nothing to say.
    return QString();
}
