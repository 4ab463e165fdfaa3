#include "SoftButton.h"

#include "ColourContrast.h"
#include "NumberedError.h"
#include "PaintEffects.h"
#include "PeriodicTimer.h"
#include "PropertyBag.h"
#include "SoftButtonAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {

constexpr int HoverPollMs = 50;

// Nearest integer, halves to the even neighbour (the default rounding mode).
double RoundEven(double value) {
    return std::nearbyint(value);
}
int RoundInt(double value) {
    return static_cast<int>(RoundEven(value));
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int ButtonState(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

// The key codes that callers of the key events expect: letters and digits as their upper-case
// character codes, and the usual numbers for the named keys.
int KeyCodeOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space) {
        return qtKey;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return 112 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return qtKey & 0xFFFF;
    }
}

} // namespace

SoftButton::SoftButton(QWidget* parent) : QWidget(parent) {
    SoftButtonAccessible::Install();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Typed letters belong to the window's own key handling, and Enter to its default button.
    setFocusPolicy(Qt::NoFocus);
}

SoftButton::~SoftButton() {
    LeaveTimer.reset();
}

void SoftButton::MarkChanged(const QString& name) {
    if (!changed_.contains(name)) {
        changed_ << name;
    }
}

QColor SoftButton::Translate(ColourValue colour) const {
    return TranslateColour(colour, palette());
}

void SoftButton::SetBackColor(ColourValue value) {
    backColor_ = value;
    MarkChanged(QStringLiteral("BackColor"));
}

void SoftButton::SetForeColor(ColourValue value) {
    foreColor_ = value;
    MarkChanged(QStringLiteral("ForeColor"));
    DrawButton();
}

void SoftButton::SetEnabled(bool value) {
    setEnabled(value);
    MarkChanged(QStringLiteral("Enabled"));
    DrawButton();
}

QFont SoftButton::Font() const {
    return font_ ? *font_ : font();
}

void SoftButton::SetFont(const QFont& value) {
    font_ = value;
    MarkChanged(QStringLiteral("Font"));
}

void SoftButton::SetCaption(const QString& value) {
    caption_ = value;
    MarkChanged(QStringLiteral("Caption"));
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    DrawButton();
}

void SoftButton::SetPicture(const StdPicture& value) {
    picture_ = value;
    if (value.HimetricWidth() > 1) {
        imgPicture = value;
    }
    MarkChanged(QStringLiteral("Picture"));
    DrawButton();
}

void SoftButton::SetDropDownVisible(bool value) {
    dropDownVisible_ = value;
    MarkChanged(QStringLiteral("DropDownVisible"));
    DrawButton();
}

void SoftButton::SetMaskColor(ColourValue value) {
    maskColor_ = value;
    MarkChanged(QStringLiteral("MaskColor"));
    DrawButton();
}

void SoftButton::SetUseMask(bool value) {
    useMask_ = value;
    MarkChanged(QStringLiteral("UseMask"));
    DrawButton();
}

void SoftButton::SetBorderStyle(std::int32_t value) {
    borderStyle_ = value;
    MarkChanged(QStringLiteral("BorderStyle"));
}

void SoftButton::SetMouseIcon(const StdPicture& value) {
    mouseIcon_ = value;
    MarkChanged(QStringLiteral("MouseIcon"));
    ApplyMousePointer();
}

void SoftButton::SetMousePointer(std::int16_t value) {
    mousePointer_ = value;
    MarkChanged(QStringLiteral("MousePointer"));
    ApplyMousePointer();
}

void SoftButton::SetAlignCaption(std::int16_t value) {
    alignCaption_ = value;
    MarkChanged(QStringLiteral("AlignCaption"));
}

void SoftButton::ApplyMousePointer() {
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    if (mousePointer_ == 99 && !mouseIcon_.IsEmpty()) {
        const QPixmap pixmap = mouseIcon_.Type() == StdPicture::PictureType::Icon
                                   ? mouseIcon_.Icon().pixmap(StdPicture::StandardIconSize)
                                   : QPixmap::fromImage(mouseIcon_.Bitmap());
        setCursor(QCursor(pixmap));
    } else if (mousePointer_ > 0 && mousePointer_ < 16) {
        setCursor(shapes[mousePointer_]);
    } else {
        unsetCursor();
    }
}

void SoftButton::Refresh() {
    update();
}

void SoftButton::WriteProperties(PropertyBag& PropBag) const {
    PropBag.WriteProperty("BackColor", backColor_, Colours::ButtonFace);
    PropBag.WriteProperty("ForeColor", foreColor_, Colours::ButtonText);
    PropBag.WriteProperty("Enabled", Enabled(), true);
    PropBag.WriteProperty("Font", Font(), font());
    PropBag.WriteProperty("Caption", caption_, QString());
    PropBag.WriteProperty("Picture", QVariant::fromValue(picture_), QVariant());
    PropBag.WriteProperty("DropDownVisible", dropDownVisible_, false);
    PropBag.WriteProperty("MaskColor", maskColor_, ColourValue{0});
    PropBag.WriteProperty("UseMask", useMask_, true);
    PropBag.WriteProperty("BorderStyle", borderStyle_, std::int32_t{1});
    PropBag.WriteProperty("MouseIcon", QVariant::fromValue(mouseIcon_), QVariant());
    PropBag.WriteProperty("MousePointer", QVariant::fromValue(mousePointer_),
                          QVariant::fromValue(std::int16_t{0}));
    PropBag.WriteProperty("AlignCaption", QVariant::fromValue(alignCaption_),
                          QVariant::fromValue(std::int16_t{0}));
}

void SoftButton::ReadProperties(const PropertyBag& PropBag) {
    backColor_ = PropBag.ReadProperty("BackColor", Colours::ButtonFace).value<ColourValue>();
    foreColor_ = PropBag.ReadProperty("ForeColor", Colours::ButtonText).value<ColourValue>();
    setEnabled(PropBag.ReadProperty("Enabled", true).toBool());
    const QVariant font = PropBag.ReadProperty("Font", QVariant());
    font_ = font.isValid() ? std::optional<QFont>(font.value<QFont>()) : std::nullopt;
    caption_ = PropBag.ReadProperty("Caption", QString()).toString();
    picture_ = PropBag.ReadProperty("Picture", QVariant()).value<StdPicture>();
    dropDownVisible_ = PropBag.ReadProperty("DropDownVisible", false).toBool();
    maskColor_ = PropBag.ReadProperty("MaskColor", ColourValue{0}).value<ColourValue>();
    useMask_ = PropBag.ReadProperty("UseMask", true).toBool();
    borderStyle_ = PropBag.ReadProperty("BorderStyle", std::int32_t{1}).value<std::int32_t>();
    mouseIcon_ = PropBag.ReadProperty("MouseIcon", QVariant()).value<StdPicture>();
    mousePointer_ = PropBag.ReadProperty("MousePointer", QVariant::fromValue(std::int16_t{0}))
                        .value<std::int16_t>();
    alignCaption_ = PropBag.ReadProperty("AlignCaption", QVariant::fromValue(std::int16_t{0}))
                        .value<std::int16_t>();
    imgPicture = picture_;
    changed_.clear();
    ApplyMousePointer();
    DrawButton();
}

bool SoftButton::HasPicture() const {
    return picture_.HimetricWidth() > 1;
}

void SoftButton::PrepareSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(std::max(1, RoundInt(width() * ratio)),
                       std::max(1, RoundInt(height() * ratio)));
    if (surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
        surface_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        surface_.setDevicePixelRatio(ratio);
    }
    surface_.fill(Translate(backColor_));
}

void SoftButton::ComputeFace(int SW, int SH, double pw, double ph) {
    if (!(HasPicture() && !caption_.isEmpty())) {
        faceWidth_ = SW - 2;
        faceHeight_ = SH - 2;
        faceLeft_ = 0;
        faceTop_ = 0;
        return;
    }
    faceWidth_ = RoundInt(dropDownVisible_ ? pw + 12 : pw + 2);
    faceHeight_ = RoundInt(ph + 3);
    if (alignCaption_ == 0) {
        faceLeft_ = RoundInt(SW / 2.0 - faceWidth_ / 2.0);
        faceTop_ = 0;
    } else {
        faceLeft_ = 0;
        faceTop_ = RoundInt(SH / 2.0 - faceHeight_ / 2.0);
    }
}

// A 1-pixel line that paints its start pixel and stops one short of its end. Every line of the
// button is horizontal or vertical.
void SoftButton::DrawLine(QPainter& painter, int x1, int y1, int x2, int y2,
                          ColourValue colour) const {
    Q_ASSERT(x1 == x2 || y1 == y2);
    if (x1 == x2 && y1 == y2) {
        return;
    }
    // The last pixel before the end, stepping from the start towards it.
    const int lastX = x2 == x1 ? x1 : (x2 > x1 ? x2 - 1 : x2 + 1);
    const int lastY = y2 == y1 ? y1 : (y2 > y1 ? y2 - 1 : y2 + 1);
    painter.fillRect(QRect(QPoint(std::min(x1, lastX), std::min(y1, lastY)),
                           QPoint(std::max(x1, lastX), std::max(y1, lastY))),
                     Translate(colour));
}

void SoftButton::DrawBorders(QPainter& painter) {
    const int X = faceLeft_, Y = faceTop_, W = faceWidth_, H = faceHeight_;
    const ColourValue shadow = Colours::ButtonShadow;
    // Face: raised has white top and left and shadow right and bottom; sunken the reverse.
    const ColourValue faceLight = pressed_ ? shadow : Colours::White;
    const ColourValue faceDark = pressed_ ? Colours::White : shadow;
    const int E = dropDownVisible_ ? W - 10 : W + 1;
    DrawLine(painter, X + 1, Y + 1, X + 1 + E, Y + 1, faceLight);
    DrawLine(painter, X + 1, Y + 1, X + 1, Y + H + 2, faceLight);
    DrawLine(painter, X + E, Y + 1, X + E, Y + H + 2, faceDark);
    DrawLine(painter, X + 1, Y + H + 1, X + 1 + E, Y + H + 1, faceDark);
    if (!dropDownVisible_) {
        return;
    }
    const ColourValue stripLight = dropDownPressed_ ? shadow : Colours::White;
    const ColourValue stripDark = dropDownPressed_ ? Colours::White : shadow;
    const int L = X + W - 9;
    DrawLine(painter, L, Y + 1, X + W + 1, Y + 1, stripLight);
    DrawLine(painter, L, Y + 1, L, Y + H + 2, stripLight);
    DrawLine(painter, X + W, Y + 1, X + W, Y + H + 2, stripDark);
    DrawLine(painter, L, Y + H + 1, X + W + 1, Y + H + 1, stripDark);
}

void SoftButton::DrawArrow(QPainter& painter) {
    const int X = faceLeft_, W = faceWidth_;
    // Measured from the top of the control, not from the face.
    const int M = RoundInt(faceHeight_ / 2.0);
    DrawLine(painter, X + W - 7, M, X + W - 1, M, Colours::Black);
    DrawLine(painter, X + W - 6, M + 1, X + W - 2, M + 1, Colours::Black);
    DrawLine(painter, X + W - 5, M + 2, X + W - 3, M + 2, Colours::Black);
    DrawLine(painter, X + W - 4, M + 3, X + W - 4, M + 3, Colours::Black);
}

void SoftButton::DrawPicture(double px, double py, double pw, double ph) {
    if (!effects_) {
        effects_ = std::make_unique<PaintEffects>();
    }
    const QRect area(RoundInt(px), RoundInt(py), RoundInt(pw), RoundInt(ph));
    // The effects work pixel by pixel; on a high-density surface they run on a copy at the
    // control's own pixel size, which is then drawn back scaled.
    const bool unscaled = surface_.devicePixelRatio() == 1.0;
    QImage logical = unscaled ? QImage()
                              : surface_.scaled(width(), height(), Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation);
    QImage& target = unscaled ? surface_ : logical;
    if (!unscaled) {
        logical.setDevicePixelRatio(1.0);
    }
    try {
        if (!Enabled()) {
            effects_->PaintDisabledStdPic(target, area.x(), area.y(), area.width(), area.height(),
                                          picture_, 0, 0, maskColor_, Colours::ButtonHighlight,
                                          Colours::ButtonShadow, &palette());
        } else if (useMask_) {
            effects_->PaintTransparentStdPic(target, area.x(), area.y(), area.width(),
                                             area.height(), picture_, 0, 0, maskColor_, &palette());
        } else {
            effects_->PaintNormalStdPic(target, area.x(), area.y(), area.width(), area.height(),
                                        picture_, 0, 0, &palette());
        }
    } catch (const NumberedError&) {
        // A picture that cannot be painted is left out; the caption still shows.
        return;
    }
    if (!unscaled) {
        QPainter painter(&surface_);
        painter.drawImage(area, logical, area);
    }
}

void SoftButton::DrawButton() {
    stale_ = true;
    update();
}

const QImage& SoftButton::Surface() {
    RenderIfStale();
    return surface_;
}

QRect SoftButton::Face() {
    RenderIfStale();
    return QRect(faceLeft_, faceTop_, faceWidth_, faceHeight_);
}

void SoftButton::RenderIfStale() {
    // A move to a screen of another pixel density needs a surface of the new size.
    const qreal ratio = devicePixelRatioF();
    if (stale_ || surface_.devicePixelRatio() != ratio) {
        Render();
    }
}

void SoftButton::Render() {
    stale_ = false;
    PrepareSurface();
    const int SW = width();
    const int SH = height();
    const bool withPicture = HasPicture();
    const double pw = imgPicture.Width();
    const double ph = imgPicture.Height();
    ComputeFace(SW, SH, pw, ph);

    {
        QPainter painter(&surface_);
        if (hovering_ && borderStyle_ == 1) {
            DrawBorders(painter);
        }
        if (dropDownVisible_) {
            DrawArrow(painter);
        }
    }

    const QFont font = Font();
    const QFontMetricsF metrics(font, &surface_);
    const double tw = metrics.horizontalAdvance(caption_);
    const double th = metrics.height();
    double currentX = 0;
    double currentY = 0;
    if (!withPicture) {
        const double CW = dropDownVisible_ ? SW - 9 : SW;
        currentX = CW / 2 - tw / 2;
        currentY = SH / 2.0 - th / 2;
    } else {
        const int W = faceWidth_, H = faceHeight_;
        const bool captioned = !caption_.isEmpty();
        double px = 0;
        if (captioned && alignCaption_ == 1) {
            px = 2;
        } else if (captioned) {
            px = faceLeft_ + 2;
        } else {
            px = dropDownVisible_ ? RoundEven((W - 8) / 2.0 - pw / 2) : RoundEven(W / 2.0 - pw / 2);
        }
        double py = 0;
        if (captioned && alignCaption_ == 0) {
            py = 3;
        } else if (captioned) {
            py = faceTop_ + 3;
        } else {
            py = RoundEven(H / 2.0 - ph / 2);
        }
        DrawPicture(px, py, pw, ph);
        if (alignCaption_ != 0) {
            currentX = RoundEven(pw) + 4 + (dropDownVisible_ ? 8 : 0);
            currentY = SH / 2.0 - th / 2;
        } else {
            currentX = SW / 2.0 - tw / 2;
            currentY = RoundEven(ph) + 4;
        }
    }

    if (!caption_.isEmpty()) {
        QPainter painter(&surface_);
        painter.setFont(font);
        painter.setPen(
            ColourContrast::Readable(foreColor_, backColor_, palette(), ColourContrast::Text));
        painter.drawText(QPointF(RoundEven(currentX), RoundEven(currentY) + metrics.ascent()),
                         caption_);
    }
}

void SoftButton::paintEvent(QPaintEvent*) {
    RenderIfStale();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_);
}

void SoftButton::resizeEvent(QResizeEvent*) {
    DrawButton();
}

void SoftButton::mousePressEvent(QMouseEvent* event) {
    RenderIfStale(); // the drop-down strip's place comes from the face
    const double x = event->position().x();
    const double y = event->position().y();
    const int right = faceLeft_ + faceWidth_;
    const bool onStrip = x >= right - 8 && x <= right && y <= faceHeight_ && dropDownVisible_;
    if (onStrip) {
        dropDownPressed_ = true;
        pressed_ = false;
        DrawButton();
        emit DropDown();
    } else {
        pressed_ = true;
        dropDownPressed_ = false;
        DrawButton();
    }
    emit MouseDown(ButtonState(event->button()), ShiftState(event->modifiers()),
                   static_cast<float>(x), static_cast<float>(y));
}

void SoftButton::mouseMoveEvent(QMouseEvent* event) {
    const int button = ButtonState(event->buttons());
    if (button == 0) {
        pressed_ = false;
        dropDownPressed_ = false;
    }
    if (hovering_) {
        if (!IsMouseOver()) {
            EndHover();
        }
    } else if (IsMouseOver()) {
        StartHover();
    }
    emit MouseMove(button, ShiftState(event->modifiers()),
                   static_cast<float>(event->position().x()),
                   static_cast<float>(event->position().y()));
}

void SoftButton::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    const bool endsDoubleClick = std::exchange(doubleClickRelease_, false);
    emit MouseUp(ButtonState(event->button()), ShiftState(event->modifiers()),
                 static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
    // A double click is one Click (at its first release) and then DblClick, never two Clicks.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        !endsDoubleClick) {
        PerformClick();
    } else if (endsDoubleClick) {
        DrawButton(); // the second press showed the face sunken
    }
}

void SoftButton::mouseDoubleClickEvent(QMouseEvent* event) {
    doubleClickRelease_ = event->button() == Qt::LeftButton;
    emit DblClick();
}

void SoftButton::leaveEvent(QEvent* event) {
    // Where the platform cannot tell the pointer's screen position (Wayland), the poll cannot see
    // it go; the window system's own word that it has left ends the hover as well.
    if (hovering_) {
        EndHover();
    }
    QWidget::leaveEvent(event);
}

void SoftButton::changeEvent(QEvent* event) {
    // System colours and the inherited font come from the palette and font of the moment.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        DrawButton();
    }
    QWidget::changeEvent(event);
}

void SoftButton::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(KeyCodeOf(event->key()), ShiftState(event->modifiers()));
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() < 256) {
        emit KeyPress(text.at(0).unicode());
    }
    QWidget::keyPressEvent(event);
}

void SoftButton::keyReleaseEvent(QKeyEvent* event) {
    emit KeyUp(KeyCodeOf(event->key()), ShiftState(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

void SoftButton::PerformClick() {
    if (!isEnabled()) {
        return;
    }
    if (!dropDownPressed_) {
        emit Click();
        emit IndexClick(index_);
    }
    dropDownPressed_ = false;
    DrawButton();
}

bool SoftButton::IsMouseOver() const {
    // A hidden or disabled control never counts as under the pointer.
    return isVisible() && isEnabled() && QApplication::widgetAt(QCursor::pos()) == this;
}

void SoftButton::StartHover() {
    hovering_ = true;
    emit Enter();
    DrawButton();
    LeaveTimer = std::make_unique<PeriodicTimer>();
    connect(LeaveTimer.get(), &PeriodicTimer::Timer, this, &SoftButton::LeaveTimer_Timer);
    LeaveTimer->SetInterval(HoverPollMs);
    LeaveTimer->SetEnabled(true);
}

void SoftButton::LeaveTimer_Timer() {
    if (!IsMouseOver()) {
        EndHover();
    }
}

void SoftButton::EndHover() {
    hovering_ = false;
    LeaveTimer.reset();
    DrawButton();
    emit Leave();
}
