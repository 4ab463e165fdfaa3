#include "GallowsPicture.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ColourContrast.h"
#include "ColourTranslation.h"
#include "ColourValue.h"
#include "ResourcePicture.h"
#include "Twips.h"
#include "WindowMetrics.h"

namespace {

struct Stroke {
    QLineF line; // pixels of the client area
    int width;
};

QLineF TwipsLine(int x1, int y1, int x2, int y2) {
    return QLineF(Twips::ToExactPixels(x1), Twips::ToExactPixels(y1), Twips::ToExactPixels(x2),
                  Twips::ToExactPixels(y2));
}

const Stroke kRope{TwipsLine(1620, 1020, 1620, 300), 3};
const QRectF kHead(Twips::ToExactPixels(1440), Twips::ToExactPixels(1020),
                   Twips::ToExactPixels(375), Twips::ToExactPixels(375));
constexpr int kHeadWidth = 2;
// lnBody(0) .. lnBody(4): torso, arms, legs.
const std::array<Stroke, 5> kBody{{
    {TwipsLine(1620, 2100, 1620, 1380), 3},
    {TwipsLine(1320, 1800, 1620, 1500), 2},
    {TwipsLine(1920, 1800, 1620, 1500), 2},
    {TwipsLine(1320, 2700, 1620, 2100), 2},
    {TwipsLine(1920, 2700, 1620, 2100), 2},
}};

const char* const kPartNames[kMissLimit] = {QT_TRANSLATE_NOOP("GallowsPicture", "head"),
                                            QT_TRANSLATE_NOOP("GallowsPicture", "torso"),
                                            QT_TRANSLATE_NOOP("GallowsPicture", "left arm"),
                                            QT_TRANSLATE_NOOP("GallowsPicture", "right arm"),
                                            QT_TRANSLATE_NOOP("GallowsPicture", "left leg"),
                                            QT_TRANSLATE_NOOP("GallowsPicture", "right leg")};

// A round-end notice whose text needs more room than designed (a longer translation, the line of
// a larger font) grows to hold it, centred where it was designed and kept inside the picture; a
// text that fits keeps the designed box.
void FitNotice(QLabel& notice, const QRect& picture) {
    const QFontMetricsF metrics(notice.font());
    const QRectF ink = metrics.tightBoundingRect(notice.text());
    // Italic letters reach past their advance on either side; a pixel more keeps antialiasing.
    const qreal reach =
        std::max(metrics.horizontalAdvance(notice.text()), ink.right()) - std::min(0.0, ink.left());
    const int width = static_cast<int>(std::ceil(reach)) + 1;
    const int height = static_cast<int>(std::ceil(metrics.height()));
    QRect box = notice.geometry();
    if (width > box.width()) {
        const int centre = box.center().x();
        box.setWidth(std::min(width, picture.width()));
        box.moveLeft(std::clamp(centre - box.width() / 2, 0, picture.width() - box.width()));
    }
    box.setHeight(std::max(box.height(), height));
    notice.setGeometry(box);
}

} // namespace

GallowsPicture::GallowsPicture(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setGeometry(Twips::ToRect(5220, 660, 4260, 4395));
    // The ground fills the picture box, and the win animation that takes the gallows' place.
    setAutoFillBackground(true);
    setAccessibleName(tr("Gallows"));

    client_ = new QWidget(this);
    client_->setGeometry(contentsRect());

    lblGameOver_ = new QLabel(tr("Game Over"), client_);
    lblGameOver_->setObjectName(QStringLiteral("lblGameOver"));
    lblGameOver_->setGeometry(Twips::ToRect(360, 3180, 2415, 495));
    lblGameOver_->setFont(WindowMetrics::Font(QStringLiteral("Times New Roman"), 24, true, true));
    lblGameOver_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FitNotice(*lblGameOver_, client_->rect());
    lblGameOver_->hide();

    lblNewGame_ = new QLabel(tr("Press F2 for a new game"), client_);
    lblNewGame_->setObjectName(QStringLiteral("lblNewGame"));
    lblNewGame_->setGeometry(Twips::ToRect(600, 3660, 2175, 255));
    lblNewGame_->setFont(WindowMetrics::Font(QStringLiteral("Times New Roman"), 9.75, false, true));
    FitNotice(*lblNewGame_, client_->rect());
    lblNewGame_->hide();
    FollowGround();
    Describe();
}

QColor GallowsPicture::Ground() const {
    QColor ground = palette().color(QPalette::Base);
    ground.setAlpha(255);
    return ground;
}

QColor GallowsPicture::FigureInk() const {
    return ColourContrast::Against(palette().color(QPalette::Text), Ground(),
                                   ColourContrast::Enhanced);
}

void GallowsPicture::FollowGround() {
    if (palette().color(QPalette::Window) != Ground()) {
        QPalette ground = palette();
        ground.setColor(QPalette::Window, Ground());
        setPalette(ground); // comes back here once, with the ground in place
        return;
    }
    QPalette notice = lblNewGame_->palette();
    notice.setColor(QPalette::WindowText, FigureInk());
    lblNewGame_->setPalette(notice);
    QPalette red = lblGameOver_->palette();
    red.setColor(QPalette::WindowText, ColourContrast::Against(TranslateColour(Colours::Red, red),
                                                               Ground(), ColourContrast::Enhanced));
    lblGameOver_->setPalette(red);
}

void GallowsPicture::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The constructor's own palette change comes before the notices exist.
    if (event->type() == QEvent::PaletteChange && lblNewGame_ != nullptr) {
        FollowGround();
        update();
    }
}

void GallowsPicture::SetTreePicture(const QString& onWhite, const QString& cutOut) {
    treeOnWhite_ = onWhite;
    treeCutOut_ = cutOut;
    tree_ = QPixmap();
    treeDecoded_.clear();
    update();
}

const QPixmap& GallowsPicture::Tree() {
    // The picture on white, where the ground is white, is drawn as it was made, pixel for pixel;
    // the cut-out laid on white would differ from it by rounding.
    const QString& wanted = Ground() == QColor(Qt::white) ? treeOnWhite_ : treeCutOut_;
    const int scale = ResourcePicture::ScaleFor(devicePixelRatioF());
    if ((scale != treeScale_ || wanted != treeDecoded_) && !wanted.isEmpty()) {
        tree_ = ResourcePicture::PngPixmap(wanted, devicePixelRatioF());
        treeDecoded_ = wanted;
        treeScale_ = scale;
    }
    return tree_;
}

void GallowsPicture::ShowPicture(bool visible) {
    pictureShown_ = visible;
    update();
    Describe();
}

void GallowsPicture::ShowRope(bool visible) {
    ropeShown_ = visible;
    update();
    Describe();
}

void GallowsPicture::ShowPart(int part, bool visible) {
    if (part < 0 || part >= kMissLimit) {
        return;
    }
    parts_[static_cast<std::size_t>(part)] = visible;
    update();
    Describe();
}

void GallowsPicture::ShowGameOver(bool visible) {
    lblGameOver_->setVisible(visible);
    Describe();
}

void GallowsPicture::ShowNewGameNotice(bool visible) {
    lblNewGame_->setVisible(visible);
}

void GallowsPicture::SetWinShowing(bool showing) {
    winShowing_ = showing;
    Describe();
}

void GallowsPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.translate(contentsRect().topLeft());
    if (pictureShown_ && !Tree().isNull()) {
        // Between two scales (1.5) the finer picture is drawn smoothly scaled down.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, tree_);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = FigureInk();
    auto stroke = [&](const Stroke& s) {
        painter.setPen(QPen(ink, s.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(s.line);
    };
    if (ropeShown_) {
        stroke(kRope);
    }
    if (parts_[0]) {
        painter.setPen(QPen(ink, kHeadWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(kHead.adjusted(1, 1, -1, -1));
    }
    for (std::size_t i = 0; i < kBody.size(); ++i) {
        if (parts_[i + 1]) {
            stroke(kBody[i]);
        }
    }
}

void GallowsPicture::Describe() {
    QString text;
    if (winShowing_) {
        text = tr("The gallows is gone: the puzzle is solved and the win animation plays.");
    } else {
        QStringList shown;
        for (int i = 0; i < kMissLimit; ++i) {
            if (parts_[static_cast<std::size_t>(i)]) {
                shown << tr(kPartNames[i]);
            }
        }
        text = pictureShown_ ? tr("A wooden gallows") : tr("An empty frame");
        if (ropeShown_) {
            text += tr(" with a rope");
        }
        text += shown.isEmpty() ? tr("; no part of the figure yet.")
                                : tr("; the figure has %1 of %2 parts: %3.")
                                      .arg(shown.size())
                                      .arg(kMissLimit)
                                      .arg(shown.join(QStringLiteral(", ")));
        if (lblGameOver_->isVisibleTo(this)) {
            text += tr(" Game Over.");
        }
    }
    // Qt sends a change event even for the same text, and a round's end makes many calls: a
    // screen reader flooded with events drops the ones that matter (Orca prunes a long queue).
    if (text != accessibleDescription()) {
        setAccessibleDescription(text);
    }
}
