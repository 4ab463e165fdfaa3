#include "StatisticsDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "AnsiText.h"
#include "FixedDialog.h"
#include "PlayRecordKeeper.h"

namespace {

QString Number(PlayRecord::Count count) {
    return QLocale().toString(static_cast<qulonglong>(count));
}

QString Path(const std::string& utf8) {
    return QDir::toNativeSeparators(QString::fromStdString(utf8));
}

} // namespace

StatisticsDialog::StatisticsDialog(PlayRecordKeeper& keeper, QWidget* parent,
                                   Confirmation confirmReset)
    : QDialog(parent), keeper_(keeper), confirmReset_(std::move(confirmReset)) {
    FixedDialog::GiveHints(*this);
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    played_ = AddCount(*form, tr("Rounds played:"), "played");
    won_ = AddCount(*form, tr("Won:"), "won");
    lost_ = AddCount(*form, tr("Lost:"), "lost");
    solved_ = AddCount(*form, tr("Solved in one go:"), "solved");
    bestTotal_ = AddCount(*form, tr("Best total of a run:"), "bestTotal");
    longestStreak_ = AddCount(*form, tr("Longest winning streak:"), "longestStreak");
    currentStreak_ = AddCount(*form, tr("Current winning streak:"), "currentStreak");
    layout->addLayout(form);

    categories_ = new QTreeWidget(this);
    categories_->setObjectName(QStringLiteral("categories"));
    categories_->setAccessibleName(tr("Rounds and wins by category"));
    categories_->setHeaderLabels({tr("Category"), tr("Rounds"), tr("Won")});
    categories_->setRootIsDecorated(false);
    categories_->header()->setStretchLastSection(false);
    categories_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    categories_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    categories_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    layout->addWidget(categories_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* reset = buttons->addButton(tr("&Reset"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("reset"));
    reset->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &StatisticsDialog::Reset);
    layout->addWidget(buttons);

    Show(keeper_.Record());
    resize(sizeHint().expandedTo(QSize(320, 360)));
}

QLabel* StatisticsDialog::AddCount(QFormLayout& form, const QString& caption, const char* name) {
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* label = new QLabel(caption, this);
    label->setBuddy(value);
    form.addRow(label, value);
    return value;
}

void StatisticsDialog::Show(const PlayRecord& record) {
    played_->setText(Number(record.Played()));
    won_->setText(Number(record.Won()));
    lost_->setText(Number(record.Lost()));
    solved_->setText(Number(record.Solved()));
    bestTotal_->setText(record.BestTotal()
                            ? QLocale().toString(static_cast<qlonglong>(*record.BestTotal()))
                            : tr("none yet"));
    longestStreak_->setText(Number(record.LongestStreak()));
    currentStreak_->setText(Number(record.CurrentStreak()));
    categories_->clear();
    for (const auto& [name, counts] : record.Categories()) {
        auto* row = new QTreeWidgetItem(categories_);
        // Category names are Windows-1252 bytes, as their files are.
        row->setText(0, QString::fromStdString(AnsiText::ToUtf8(name)));
        row->setText(1, Number(counts.rounds));
        row->setText(2, Number(counts.wins));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

bool StatisticsDialog::AskBeforeReset(QWidget& dialog) {
    QMessageBox box(QMessageBox::Question, dialog.windowTitle(),
                    tr("Reset every count of your statistics to zero?"),
                    QMessageBox::Yes | QMessageBox::No, &dialog);
    FixedDialog::GiveHints(box);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void StatisticsDialog::Reset() {
    if (!confirmReset_(*this)) {
        return;
    }
    const QString note = Note(keeper_.Reset());
    Show(keeper_.Record());
    if (!note.isEmpty()) {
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
    return QString();
}
