#include "frmGuess.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "BoardSurface.h"
#include "ResourcePicture.h"
#include "TextMeasurer.h"
#include "WindowMetrics.h"

using WindowMetrics::Px;
using WindowMetrics::TwipsRect;

namespace {

// The design size of the client area and where the instruction and the button sit in it.
constexpr int kWidth = 6645;
constexpr int kHeight = 3525;
constexpr int kLabelLeft = 60;
constexpr int kLabelTop = 2640;
constexpr int kLabelWidth = 6495;
constexpr int kCancelLeft = 2160;
constexpr int kCancelTop = 3120;

} // namespace

frmGuess::frmGuess(const CPhraseBoard& board, const TextMeasurer& measurer, QWidget* parent)
    : QDialog(parent), attempt_(board), measurer_(measurer) {
    setObjectName(QStringLiteral("frmGuess"));
    setWindowTitle(QStringLiteral("Guess the remaining letters"));
    ResourcePicture::GiveProgramIcon(*this);
    setFont(WindowMetrics::BoardFont());
    setModal(true);
    BuildControls();
    FitToBoard();
    ShowArrow();
    DrawPhrase();
}

void frmGuess::BuildControls() {
    scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(false);
    surface = new BoardSurface(WindowMetrics::BoardFont());
    surface->setObjectName(QStringLiteral("GuessBoard"));
    scroller->setWidget(surface);

    imgArrow = new QLabel(surface);
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    imgArrow->setPixmap(ResourcePicture::PngPixmap(QStringLiteral(":/BITMAP/ARROW")));
    imgArrow->setGeometry(TwipsRect(300, 0, 480, 480).topLeft().x(), 0, 32, 32);
    imgArrow->setAccessibleName(QStringLiteral("Arrow"));

    Label1 = new QLabel(
        QStringLiteral("With your keyboard, type in each letter as the arrow points to it."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(WindowMetrics::Font(QStringLiteral("MS Sans Serif"), 9.75, true, false));

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setFont(WindowMetrics::Font(QStringLiteral("MS Sans Serif"), 8.25));
    cmdCancel->setAutoDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (attempt_.Cancellable()) {
            QDialog::reject();
        }
    });
}

void frmGuess::FitToBoard() {
    const int boardTop = Px(kLabelTop);
    int right = Px(kWidth);
    int bottom = boardTop;
    const int cellWidth = static_cast<int>(std::lround(measurer_.TextWidth("X")));
    const int cellHeight = static_cast<int>(std::ceil(measurer_.TextHeight("X")));
    const CPhraseBoard& board = attempt_.Board();
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        right = std::max(right, board.Left(i) + cellWidth + 20);
        bottom = std::max(bottom, board.Top(i) + cellHeight + 8);
    }
    surface->setFixedSize(right, bottom);

    // Grow to the board; past what the screen holds, scroll.
    QSize room(4096, 4096);
    if (const QScreen* s = parentWidget() ? parentWidget()->screen() : screen()) {
        room = s->availableGeometry().size() - QSize(40, 80);
    }
    const int below = Px(kHeight) - boardTop;
    const int viewWidth = std::min(right, room.width());
    const int viewHeight = std::min(bottom, std::max(boardTop, room.height() - below));
    const bool scrollsDown = viewHeight < bottom;
    const bool scrollsAcross = viewWidth < right;
    const int barWidth = scroller->verticalScrollBar()->sizeHint().width();
    const int barHeight = scroller->horizontalScrollBar()->sizeHint().height();
    const int areaWidth = viewWidth + (scrollsDown ? barWidth : 0);
    const int areaHeight = viewHeight + (scrollsAcross ? barHeight : 0);
    scroller->setGeometry(0, 0, areaWidth, areaHeight);

    const int labelTop = areaHeight;
    Label1->setGeometry(Px(kLabelLeft), labelTop, Px(kLabelWidth), Px(375));
    cmdCancel->setGeometry(Px(kCancelLeft), labelTop + Px(kCancelTop - kLabelTop), Px(2655),
                           Px(345));
    // The instruction keeps its whole line even where the desktop's font is wider than designed.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
    const int width = std::max({Px(kWidth), areaWidth, Label1->width() + Px(120)});
    // At the design width both keep their designed places; a wider dialog moves them by half
    // of what it grew, and an instruction wider than designed is centred.
    const int shift = (width - Px(kWidth)) / 2;
    Label1->move(Label1->width() > Px(kLabelWidth) ? (width - Label1->width()) / 2
                                                   : Px(kLabelLeft) + shift,
                 labelTop);
    cmdCancel->move(Px(kCancelLeft) + shift, cmdCancel->y());
    setFixedSize(width, areaHeight + below);
}

void frmGuess::ShowArrow() {
    if (attempt_.Finished()) {
        HandBack();
        return;
    }
    // Whole pixels, halves to the even neighbour, as the board's own layout rounds.
    const SolveAttempt::Point place = attempt_.ArrowPlace(measurer_);
    imgArrow->move(static_cast<int>(std::lrint(place.x)), static_cast<int>(std::lrint(place.y)));
    scroller->ensureWidgetVisible(imgArrow, 8, 40);
    Describe();
}

void frmGuess::DrawPhrase() {
    surface->Draw(attempt_.Board().DrawPhrase(measurer_));
}

void frmGuess::HandBack() {
    if (handedBack_) {
        return;
    }
    handedBack_ = true;
    result_ = attempt_.Result();
    accept();
}

int frmGuess::exec() {
    if (handedBack_) {
        return QDialog::Accepted; // nothing was hidden: there is nothing to ask
    }
    return QDialog::exec();
}

void frmGuess::reject() {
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

void frmGuess::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (event->key() == Qt::Key_Escape) {
        if (attempt_.Cancellable()) {
            QDialog::reject();
        }
        return; // from the first letter on, Esc neither answers nor undoes anything
    }
    // Only the plain letters a to z answer, as the 8-bit character set upper-cases them (a dotless
    // i is no I).
    const QString text = event->text();
    if (modifiers == Qt::NoModifier && text.size() == 1 && text.at(0).unicode() < 128 &&
        Answer(static_cast<char>(text.at(0).unicode()))) {
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmGuess::Answer(char typed) {
    if (handedBack_ || !attempt_.Type(typed)) {
        return false;
    }
    cmdCancel->setText(QString::fromLatin1(attempt_.CancelButtonCaption()));
    cmdCancel->setEnabled(attempt_.Cancellable());
    DrawPhrase();
    ShowArrow();
    return true;
}

void frmGuess::Describe() {
    const CPhraseBoard& board = attempt_.Board();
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
            spoken += QLatin1Char(' ') + WindowMetrics::FromAnsi(board.Shown(i));
        }
    }
    surface->setAccessibleName(QStringLiteral("Phrase to solve, arrow at [?]:") + spoken);
}
