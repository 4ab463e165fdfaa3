/*
 * Builds the solve dialog around a SolveAttempt, which keeps the rules, while the dialog draws the
 * attempt's board in a PhraseView and places an arrow label over it. Both public constructors
 * delegate to a private one that either borrows a board font in all its sizes or owns a
 * single-size one built from a measurer. Each typed key goes through Answer, which feeds the
 * character to the attempt, redraws, speaks and moves the arrow. ShowArrow hands the result back
 * once the attempt is finished. HandBack, exec and reject share the handedBack_ flag, so the
 * result is taken and the dialog accepted at most once.
 */
#include "SolveDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "Announcer.h"
#include "BoardFontSizes.h"
#include "FixedDialog.h"
#include "PhraseView.h"
#include "PlayerLanguage.h"
#include "ResourcePicture.h"
#include "RoundNarrator.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "WindowMetrics.h"

namespace {

// The client area at the board font's full size and where the instruction and the button sit in
// it, in twips.
constexpr int kWidth = 6645;
constexpr int kHeight = 3525;
constexpr int kLabelLeft = 60;
constexpr int kLabelTop = 2640;
constexpr int kLabelWidth = 6495;
constexpr int kCancelLeft = 2160;
constexpr int kCancelTop = 3120;
constexpr int kArrowSize = 32; // the arrow picture at the board font's full size

} // namespace

// Nothing is owned here: `fonts` measures the board and also supplies the drawing fonts.
SolveDialog::SolveDialog(const PhraseBoard& board, const BoardFontSizes& fonts, QWidget* parent)
    : SolveDialog(board, nullptr, fonts, fonts.Fonts(), parent) {}

// ownFont_ is set, so font_ binds to the owned font and the temporary SingleSizeFont passed
// alongside is not kept; the board is drawn in the one design-size font.
SolveDialog::SolveDialog(const PhraseBoard& board, const TextMeasurer& measurer, QWidget* parent)
    : SolveDialog(board, std::make_unique<SingleSizeFont>(measurer), SingleSizeFont(measurer),
                  {WindowMetrics::BoardFont()}, parent) {}

// ownFont_ is declared before font_, so it is filled before font_ binds to it.
SolveDialog::SolveDialog(const PhraseBoard& board, std::unique_ptr<SingleSizeFont> own,
                         const BoardFont& font, std::vector<QFont> drawing, QWidget* parent)
    : QDialog(parent), attempt_(board), ownFont_(std::move(own)),
      font_(ownFont_ ? *ownFont_ : font) {
    setObjectName(QStringLiteral("frmGuess"));
    setWindowTitle(tr("Guess the remaining letters"));
    ResourcePicture::GiveProgramIcon(*this);
    setFont(WindowMetrics::BoardFont());
    setModal(true);
    FixedDialog::GiveHints(*this);
    // The board is fitted to the dialog's room before the view is built and drawn, so the first
    // drawing already uses the fitted size.
    attempt_.FitTo(font_, PhraseArea());
    BuildControls(std::move(drawing));
    PlaceControls();
    DrawPhrase();
    // With nothing hidden this hands back at once; exec then returns Accepted without showing.
    ShowArrow();
    if (!attempt_.Finished()) {
        Speak(
            RoundNarrator::ArrowText(attempt_.Board(), attempt_.ArrowPos(), InPlayerLanguageUtf8));
    }
}

// The cells end one cell gap short of the design width and of the instruction's top; the scroll
// bar width is passed so the layout can leave room for it.
BoardArea SolveDialog::PhraseArea() {
    BoardArea area;
    area.right = Twips::ToPixels(kWidth) - WindowMetrics::kCellGap;
    area.bottom = Twips::ToPixels(kLabelTop) - WindowMetrics::kCellGap;
    area.scrollBarWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return area;
}

void SolveDialog::BuildControls(std::vector<QFont> drawing) {
    boardView_ = new PhraseView(font_, std::move(drawing), this);
    boardView_->setObjectName(QStringLiteral("GuessBoard"));

    // A child of the viewport and transparent to the mouse, so clicks reach the board under it.
    arrow_ = new QLabel(boardView_->viewport());
    arrow_->setObjectName(QStringLiteral("imgArrow"));
    arrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow_->setScaledContents(true);
    arrow_->setPixmap(
        ResourcePicture::PngPixmap(QStringLiteral(":/BITMAP/ARROW"), devicePixelRatioF()));
    // Only a starting place; ShowArrow resizes and moves it unless the attempt is already
    // finished.
    arrow_->setGeometry(Twips::ToRect(300, 0, 480, 480).topLeft().x(), 0, kArrowSize, kArrowSize);
    arrow_->setAccessibleName(tr("Arrow"));

    instruction_ =
        new QLabel(tr("With your keyboard, type in each letter as the arrow points to it."), this);
    instruction_->setObjectName(QStringLiteral("Label1"));
    instruction_->setFont(WindowMetrics::Font(QStringLiteral("MS Sans Serif"), 9.75, true, false));

    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton_->setFont(WindowMetrics::Font(QStringLiteral("MS Sans Serif"), 8.25));
    cancelButton_->setAutoDefault(true);
    // Goes straight to QDialog::reject, skipping this class's override, so Cancel never hands
    // back; once the attempt is no longer cancellable, a click does nothing.
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (attempt_.Cancellable()) {
            QDialog::reject();
        }
    });
}

void SolveDialog::PlaceControls() {
    const int labelTop = Twips::ToPixels(kLabelTop);
    instruction_->setGeometry(Twips::ToPixels(kLabelLeft), labelTop, Twips::ToPixels(kLabelWidth),
                              Twips::ToPixels(375));
    cancelButton_->setGeometry(Twips::ToPixels(kCancelLeft), Twips::ToPixels(kCancelTop),
                               Twips::ToPixels(2655), Twips::ToPixels(345));
    // The instruction keeps its whole line even where the desktop's font is wider than designed.
    instruction_->resize(std::max(instruction_->width(), instruction_->sizeHint().width()),
                         instruction_->height());
    // For example, with a design width of 443 px and an instruction needing 500 px plus the
    // margin, say 508 px in all, shift is (508 - 443) / 2 = 32 and the Cancel button moves 32 px
    // right.
    const int width =
        std::max(Twips::ToPixels(kWidth), instruction_->width() + Twips::ToPixels(120));
    // At the design width both keep their designed places; a wider dialog moves them by half
    // of what it grew, and an instruction wider than designed is centred.
    const int shift = (width - Twips::ToPixels(kWidth)) / 2;
    instruction_->move(instruction_->width() > Twips::ToPixels(kLabelWidth)
                           ? (width - instruction_->width()) / 2
                           : Twips::ToPixels(kLabelLeft) + shift,
                       labelTop);
    cancelButton_->move(Twips::ToPixels(kCancelLeft) + shift, cancelButton_->y());
    // The board fills the whole width down to the instruction's top; the height stays the design
    // height whatever the width.
    boardView_->setGeometry(0, 0, width, labelTop);
    setFixedSize(width, Twips::ToPixels(kHeight));
}

void SolveDialog::ShowArrow() {
    if (attempt_.Finished()) {
        HandBack();
        return;
    }
    // Whole pixels, halves to the even neighbour, as the board's own layout rounds.
    const SolveAttempt::Point place = attempt_.ArrowPlace(font_);
    // The arrow scales with the board's fitted font: a scale of 0.8 gives lrint(25.6) = 26 px.
    const int size = static_cast<int>(std::lrint(kArrowSize * place.scale));
    arrow_->resize(size, size);
    const int x = static_cast<int>(std::lrint(place.x));
    const int y = static_cast<int>(std::lrint(place.y));
    const PhraseBoard& board = attempt_.Board();
    // The band from the arrow's top to the bottom of its cell (the height of "X" at the board's
    // size) is scrolled into view; a negative arrow top is clamped to 0.
    const int cellBottom = board.Top(attempt_.ArrowPos()) +
                           static_cast<int>(font_.AtSize(board.FontSize()).TextHeight("X"));
    boardView_->ShowBand(std::max(0, y), cellBottom);
    boardView_->PlaceOverlay(arrow_, QPoint(x, y));
    // The accessible description is refreshed after every move of the arrow.
    Describe();
}

void SolveDialog::DrawPhrase() {
    boardView_->Draw(attempt_.Board());
}

void SolveDialog::HandBack() {
    // Reachable from ShowArrow and from reject; the flag keeps the result from being taken, and
    // accept from being called, twice.
    if (handedBack_) {
        return;
    }
    handedBack_ = true;
    result_ = attempt_.Result();
    accept();
}

int SolveDialog::exec() {
    if (handedBack_) {
        return QDialog::Accepted; // nothing was hidden: there is nothing to ask
    }
    return QDialog::exec();
}

void SolveDialog::reject() {
    if (handedBack_) {
        return;
    }
    // Before the first letter a close is a Cancel; after it, every letter not yet answered counts
    // as wrong.
    if (attempt_.CloseRequested()) {
        HandBack();
    } else {
        QDialog::reject();
    }
}

void SolveDialog::keyPressEvent(QKeyEvent* event) {
    // Shift and the keypad are allowed, so capitals and keypad characters count as typing; Ctrl or
    // Alt sends the key on to QDialog.
    const auto modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Handled before QDialog sees Esc, whose own handling would call reject and, after the first
    // letter, hand the board back.
    if (event->key() == Qt::Key_Escape) {
        if (attempt_.Cancellable()) {
            QDialog::reject();
        }
        return; // from the first letter on, Esc neither answers nor undoes anything
    }
    const QString text = event->text();
    // Only a single UTF-16 unit is offered; text of two units, such as a character outside the
    // BMP, goes on to QDialog.
    if (modifiers == Qt::NoModifier && text.size() == 1 && Answer(text.at(0).unicode())) {
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SolveDialog::Answer(char32_t typed) {
    // Taken before Type moves the arrow on, so the spoken answer names the position that was
    // answered.
    const int answered = attempt_.ArrowPos();
    if (handedBack_ || !attempt_.Type(typed)) {
        return false;
    }
    // Caption and enabled state follow the attempt after each letter, as Cancel stops being
    // possible.
    cancelButton_->setText(
        QCoreApplication::translate(PlayerText::Context, attempt_.CancelButtonCaption()));
    cancelButton_->setEnabled(attempt_.Cancellable());
    DrawPhrase();
    std::string spoken =
        RoundNarrator::AnswerText(attempt_.Board(), answered, typed, InPlayerLanguageUtf8);
    // The answer and the next arrow position are spoken as one announcement.
    if (!attempt_.Finished()) {
        spoken += ' ';
        spoken +=
            RoundNarrator::ArrowText(attempt_.Board(), attempt_.ArrowPos(), InPlayerLanguageUtf8);
    }
    Speak(spoken);
    // Last, because it may hand back and close the dialog; Speak already chose the main window as
    // speaker.
    ShowArrow();
    return true;
}

void SolveDialog::Speak(const std::string& text) {
    // The last answer closes the dialog at once: the main window says it, before the outcome.
    QWidget* speaker = attempt_.Finished() && parentWidget() != nullptr ? parentWidget() : this;
    Announcer::Of(speaker).Announce(QString::fromStdString(text));
}

void SolveDialog::Describe() {
    const PhraseBoard& board = attempt_.Board();
    QString spoken;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        const std::string& letter = board.Letter(i);
        if (letter == " ") {
            spoken += QStringLiteral(" / ");
        } else if (i == attempt_.ArrowPos()) {
            spoken += QStringLiteral(" [?]");
        } else if (board.IsHidden(i)) {
            spoken += QStringLiteral(" _");
        } else {
            spoken += QLatin1Char(' ') + QString::fromStdString(board.Shown(i));
        }
    }
    boardView_->setAccessibleName(tr("Phrase to solve, arrow at [?]:") + spoken);
}
