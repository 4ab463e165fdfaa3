#include "FriendPuzzleDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CategoryName.h"
#include "FixedDialog.h"
#include "PuzzleEditor.h"

namespace {

// As wide as the puzzle editor's list, so that a long puzzle can be read back when shown.
constexpr int kFieldWidth = 289;

} // namespace

FriendPuzzleDialog::FriendPuzzleDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent), phraseEdit_(new QLineEdit(this)),
      showPhrase_(new QCheckBox(tr("&Show the puzzle"), this)), categoryEdit_(new QLineEdit(this)),
      ok_(new QPushButton(tr("&OK"), this)), cancel_(new QPushButton(tr("Cancel"), this)),
      prompter_(prompter) {
    FixedDialog::GiveHints(*this);
    setWindowTitle(tr("Puzzle for a Friend"));
    auto* intro = new QLabel(tr("Type a puzzle for a friend to play as the next round. It shows "
                                "as dots, so your friend may watch."),
                             this);
    intro->setWordWrap(true);
    phraseEdit_->setObjectName(QStringLiteral("phrase"));
    phraseEdit_->setEchoMode(QLineEdit::Password);
    phraseEdit_->setMinimumWidth(kFieldWidth);
    showPhrase_->setObjectName(QStringLiteral("show"));
    categoryEdit_->setObjectName(QStringLiteral("category"));
    // A category line as long as a category's name, so that it fits the caption over the board.
    categoryEdit_->setMaxLength(static_cast<int>(CategoryName::kMaxTypedLength));
    categoryEdit_->setPlaceholderText(DefaultCategory());
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    ok_->setDefault(true);

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(tr("&Puzzle:"), phraseEdit_);
    form->addRow(showPhrase_);
    form->addRow(tr("&Category (optional):"), categoryEdit_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(showPhrase_, &QCheckBox::toggled, this, [this](bool shown) {
        phraseEdit_->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(ok_, &QPushButton::clicked, this, &FriendPuzzleDialog::OkClicked);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    phraseEdit_->setFocus();
}

QString FriendPuzzleDialog::DefaultCategory() {
    return tr("A Puzzle for You");
}

std::string FriendPuzzleDialog::Category() const {
    const QString typed = categoryEdit_->text().simplified();
    return (typed.isEmpty() ? DefaultCategory() : typed).toStdString();
}

void FriendPuzzleDialog::OkClicked() {
    // Spaces around it are typing, not puzzle: unseen behind the dots, they would only shift the
    // board. Nothing is stored, so the editor's keeping them does not apply; spaces alone leave
    // nothing, which is refused as blank.
    if (auto phrase = PuzzleEditor::TakeTyped(prompter_, this, phraseEdit_->text().trimmed())) {
        phrase_ = std::move(*phrase);
        accept();
        return;
    }
    phraseEdit_->setFocus();
}
