/*
 * A self-painted button widget. Each setter stores its value, records the property name in
 * changed_, and most then call Redraw, which only marks the surface stale and schedules a paint.
 * RenderIfStale renders on demand: at paint, when Surface or Face is read, and on a mouse press.
 * Render fills the surface, computes the face rectangle, then draws the border, arrow, image and
 * caption in that order. Mouse events set pressed_ and dropDownPressed_ and emit the signals; a
 * hover starts on a mouse move and ends through the poll timer or a leave event.
 */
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
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {

// Interval of the poll that watches for the pointer leaving while the button is hovered.
constexpr int HoverPollMs = 50;

// Nearest integer, halves to the even neighbour (the default rounding mode).
double RoundEven(double value) {
    return std::nearbyint(value);
}
int RoundInt(double value) {
    // Every pixel size and position goes through this, so 10.5 becomes 10 and 11.5 becomes 12.
    return static_cast<int>(RoundEven(value));
}

} // namespace

// Install is called by every button but registers the factory once. Mouse tracking is needed so
// that moves arrive with no button held, which is how a hover starts. The paint event covers the
// whole widget with surface_, so Qt can skip erasing first.
SoftButton::SoftButton(QWidget* parent) : QWidget(parent) {
    SoftButtonAccessible::Install();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Typed letters belong to the window's own key handling, and Enter to its default button.
    setFocusPolicy(Qt::NoFocus);
}

SoftButton::~SoftButton() = default;

// Each name is listed once, in the order first set; setting a property back to its default still
// lists it.
void SoftButton::MarkChanged(const QString& name) {
    if (!changed_.contains(name)) {
        changed_ << name;
    }
}

// Desktop colour references resolve against the current palette, which is why a palette change
// triggers a redraw.
QColor SoftButton::Translate(ColourValue colour) const {
    return TranslateColour(colour, palette());
}

void SoftButton::SetBackgroundColour(ColourValue value) {
    backgroundColour_ = value;
    MarkChanged(QStringLiteral("BackColor"));
}

void SoftButton::SetTextColour(ColourValue value) {
    textColour_ = value;
    MarkChanged(QStringLiteral("ForeColor"));
    Redraw();
}

// Qt's setEnabled(false) sets WA_ForceDisabled, which is what Enabled() reads back.
void SoftButton::SetEnabled(bool value) {
    setEnabled(value);
    MarkChanged(QStringLiteral("Enabled"));
    Redraw();
}

// An empty font_ means the inherited widget font, which is followed when the parent's font
// changes.
QFont SoftButton::Font() const {
    return font_ ? *font_ : font();
}

void SoftButton::SetFont(const QFont& value) {
    font_ = value;
    MarkChanged(QStringLiteral("Font"));
}

// The event lets a listening screen reader pick up the new caption, which SoftButtonAccessible
// reports as the name when no accessible name is set.
void SoftButton::SetCaption(const QString& value) {
    caption_ = value;
    MarkChanged(QStringLiteral("Caption"));
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    Redraw();
}

void SoftButton::SetImage(const Picture& value) {
    image_ = value;
    MarkChanged(QStringLiteral("Picture"));
    Redraw();
}

void SoftButton::SetDropDownVisible(bool value) {
    dropDownVisible_ = value;
    MarkChanged(QStringLiteral("DropDownVisible"));
    Redraw();
}

void SoftButton::SetMaskColour(ColourValue value) {
    maskColour_ = value;
    MarkChanged(QStringLiteral("MaskColor"));
    Redraw();
}

void SoftButton::SetUseMask(bool value) {
    useMask_ = value;
    MarkChanged(QStringLiteral("UseMask"));
    Redraw();
}

void SoftButton::SetHoverBorder(bool value) {
    hoverBorder_ = value;
    MarkChanged(QStringLiteral("BorderStyle"));
}

void SoftButton::SetPointerImage(const Picture& value) {
    pointerImage_ = value;
    MarkChanged(QStringLiteral("MouseIcon"));
    ApplyPointer();
}

void SoftButton::SetPointer(std::optional<Qt::CursorShape> value) {
    pointer_ = value;
    MarkChanged(QStringLiteral("MousePointer"));
    ApplyPointer();
}

void SoftButton::SetCaptionPlacement(CaptionPlace value) {
    captionPlace_ = value;
    MarkChanged(QStringLiteral("AlignCaption"));
}

// BitmapCursor with an image uses the image (an icon at the standard size, otherwise the bitmap).
// Any other shape is applied as it is. No shape, or BitmapCursor with no image, unsets the cursor
// so the parent's shows.
void SoftButton::ApplyPointer() {
    if (pointer_ == Qt::BitmapCursor && !pointerImage_.IsEmpty()) {
        const QPixmap pixmap = pointerImage_.IsIcon()
                                   ? pointerImage_.Icon().pixmap(Picture::StandardIconSize)
                                   : QPixmap::fromImage(pointerImage_.Bitmap());
        setCursor(QCursor(pixmap));
    } else if (pointer_ && *pointer_ != Qt::BitmapCursor) {
        setCursor(*pointer_);
    } else {
        unsetCursor();
    }
}

// A bag names the properties as ChangedProperties does.
void SoftButton::Save(PropertyBag& bag) const {
    bag.Write("BackColor", backgroundColour_, Colours::ButtonFace);
    bag.Write("ForeColor", textColour_, Colours::ButtonText);
    bag.Write("Enabled", Enabled(), true);
    bag.Write("Font", Font(), font());
    bag.Write("Caption", caption_, QString());
    bag.Write("Picture", QVariant::fromValue(image_), QVariant());
    bag.Write("DropDownVisible", dropDownVisible_, false);
    bag.Write("MaskColor", maskColour_, Colours::Black);
    bag.Write("UseMask", useMask_, true);
    bag.Write("BorderStyle", hoverBorder_, true);
    bag.Write("MouseIcon", QVariant::fromValue(pointerImage_), QVariant());
    bag.Write("MousePointer", pointer_ ? QVariant::fromValue(*pointer_) : QVariant(), QVariant());
    bag.Write("AlignCaption", QVariant::fromValue(captionPlace_),
              QVariant::fromValue(CaptionPlace::Below));
}

// Fields are assigned directly rather than through the setters, so nothing is marked changed and
// only one redraw happens, at the end. A missing Font or MousePointer leaves the optional empty,
// so the inherited font or cursor applies again.
void SoftButton::Load(const PropertyBag& bag) {
    backgroundColour_ = bag.Read("BackColor", Colours::ButtonFace).value<ColourValue>();
    textColour_ = bag.Read("ForeColor", Colours::ButtonText).value<ColourValue>();
    setEnabled(bag.Read("Enabled", true).toBool());
    const QVariant font = bag.Read("Font", QVariant());
    font_ = font.isValid() ? std::optional<QFont>(font.value<QFont>()) : std::nullopt;
    caption_ = bag.Read("Caption", QString()).toString();
    image_ = bag.Read("Picture", QVariant()).value<Picture>();
    dropDownVisible_ = bag.Read("DropDownVisible", false).toBool();
    maskColour_ = bag.Read("MaskColor", Colours::Black).value<ColourValue>();
    useMask_ = bag.Read("UseMask", true).toBool();
    hoverBorder_ = bag.Read("BorderStyle", true).toBool();
    pointerImage_ = bag.Read("MouseIcon", QVariant()).value<Picture>();
    const QVariant pointer = bag.Read("MousePointer", QVariant());
    pointer_ = pointer.isValid() ? std::optional(pointer.value<Qt::CursorShape>()) : std::nullopt;
    captionPlace_ =
        bag.Read("AlignCaption", QVariant::fromValue(CaptionPlace::Below)).value<CaptionPlace>();
    // Cleared after all the reads, so ChangedProperties lists only what is set after this load.
    changed_.clear();
    ApplyPointer();
    Redraw();
}

// The surface is sized in device pixels and is at least 1×1, so a zero-sized widget still has a
// usable image. For example, 75×23 at ratio 1.5 gives 112.5 and 34.5, which round to 112×34. The
// image is reallocated only when the size or ratio changes; otherwise it is reused and refilled.
void SoftButton::PrepareSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(std::max(1, RoundInt(width() * ratio)),
                       std::max(1, RoundInt(height() * ratio)));
    if (surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
        surface_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        surface_.setDevicePixelRatio(ratio);
    }
    surface_.fill(Translate(backgroundColour_));
}

// Without both an image and a caption, the face is the whole control less 2 pixels, at the origin.
// With both, it wraps the image: image width plus 2 (plus 12 with the strip) and height plus 3.
// Below centres it across the top; Beside centres it down the left. For example, a 60-wide control
// with a 32-wide image and no strip gives width 34 and left round(30 − 17) = 13.
void SoftButton::ComputeFace(int width, int height, double imageWidth, double imageHeight) {
    if (!(HasImage() && !caption_.isEmpty())) {
        faceWidth_ = width - 2;
        faceHeight_ = height - 2;
        faceLeft_ = 0;
        faceTop_ = 0;
        return;
    }
    faceWidth_ = RoundInt(dropDownVisible_ ? imageWidth + 12 : imageWidth + 2);
    faceHeight_ = RoundInt(imageHeight + 3);
    if (captionPlace_ == CaptionPlace::Below) {
        faceLeft_ = RoundInt(width / 2.0 - faceWidth_ / 2.0);
        faceTop_ = 0;
    } else {
        faceLeft_ = 0;
        faceTop_ = RoundInt(height / 2.0 - faceHeight_ / 2.0);
    }
}

// A 1-pixel line that paints its start pixel and stops one short of its end. Every line of the
// button is horizontal or vertical.
void SoftButton::DrawLine(QPainter& painter, int x1, int y1, int x2, int y2,
                          ColourValue colour) const {
    // fillRect with a QRect built from two points includes both corners, so a line from (1,1) to
    // (5,1) fills x 1 to 4. A zero-length line draws nothing.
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

// Vertical edges run from y+1 to y+h+1, inclusive. With the strip, the main face's right edge
// moves in to x+w−10, and the strip from x+w−9 to x+w gets its own raised or sunken state from
// dropDownPressed_. Without the strip, for w = 30, the top line covers x+1 to x+31 and the right
// edge sits at x+31.
void SoftButton::DrawBorders(QPainter& painter) {
    const int x = faceLeft_, y = faceTop_, w = faceWidth_, h = faceHeight_;
    const ColourValue shadow = Colours::ButtonShadow;
    // Face: raised has white top and left and shadow right and bottom; sunken the reverse.
    const ColourValue faceLight = pressed_ ? shadow : Colours::White;
    const ColourValue faceDark = pressed_ ? Colours::White : shadow;
    const int end = dropDownVisible_ ? w - 10 : w + 1;
    DrawLine(painter, x + 1, y + 1, x + 1 + end, y + 1, faceLight);
    DrawLine(painter, x + 1, y + 1, x + 1, y + h + 2, faceLight);
    DrawLine(painter, x + end, y + 1, x + end, y + h + 2, faceDark);
    DrawLine(painter, x + 1, y + h + 1, x + 1 + end, y + h + 1, faceDark);
    if (!dropDownVisible_) {
        return;
    }
    const ColourValue stripLight = dropDownPressed_ ? shadow : Colours::White;
    const ColourValue stripDark = dropDownPressed_ ? Colours::White : shadow;
    const int stripLeft = x + w - 9;
    DrawLine(painter, stripLeft, y + 1, x + w + 1, y + 1, stripLight);
    DrawLine(painter, stripLeft, y + 1, stripLeft, y + h + 2, stripLight);
    DrawLine(painter, x + w, y + 1, x + w, y + h + 2, stripDark);
    DrawLine(painter, stripLeft, y + h + 1, x + w + 1, y + h + 1, stripDark);
}

// Each row starts one pixel further right and stops one further left than the row above it,
// forming a downward arrow near the face's right end.
void SoftButton::DrawArrow(QPainter& painter) {
    const int x = faceLeft_, w = faceWidth_;
    // Measured from the top of the control, not from the face.
    const int middle = RoundInt(faceHeight_ / 2.0);
    DrawLine(painter, x + w - 7, middle, x + w - 1, middle, Colours::Black);
    DrawLine(painter, x + w - 6, middle + 1, x + w - 2, middle + 1, Colours::Black);
    DrawLine(painter, x + w - 5, middle + 2, x + w - 3, middle + 2, Colours::Black);
    DrawLine(painter, x + w - 4, middle + 3, x + w - 4, middle + 3, Colours::Black);
}

// effects_ is created at first use. The picture is drawn embossed when the button's own Enabled is
// off, through the mask colour when UseMask is on, and plain otherwise. The palette is passed so
// that desktop colour references in the mask and emboss colours resolve.
void SoftButton::DrawImage(double x, double y, double width, double height) {
    if (!effects_) {
        effects_ = std::make_unique<PaintEffects>();
    }
    const QRect area(RoundInt(x), RoundInt(y), RoundInt(width), RoundInt(height));
    // The effects work pixel by pixel; on a high-density surface they run on a copy at the
    // control's own pixel size, which is then drawn back scaled.
    const bool unscaled = surface_.devicePixelRatio() == 1.0;
    QImage logical = unscaled ? QImage()
                              : surface_.scaled(this->width(), this->height(),
                                                Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // target aliases either surface_ itself or the logical-size copy.
    QImage& target = unscaled ? surface_ : logical;
    if (!unscaled) {
        // With ratio 1, the copy's coordinates are its own pixels, matching area, and the
        // drawImage back into surface_ scales it up.
        logical.setDevicePixelRatio(1.0);
    }
    try {
        if (!Enabled()) {
            effects_->PaintEmbossed(target, area.x(), area.y(), area.width(), area.height(), image_,
                                    0, 0, maskColour_, Colours::ButtonHighlight,
                                    Colours::ButtonShadow, &palette());
        } else if (useMask_) {
            effects_->PaintTransparent(target, area.x(), area.y(), area.width(), area.height(),
                                       image_, 0, 0, maskColour_, &palette());
        } else {
            effects_->PaintPlain(target, area.x(), area.y(), area.width(), area.height(), image_, 0,
                                 0);
        }
    } catch (const NumberedError&) {
        // A picture that cannot be painted is left out; the caption still shows.
        return;
    }
    if (!unscaled) {
        QPainter painter(&surface_);
        // Only the picture's area is copied back, so the border and arrow elsewhere keep device
        // resolution.
        painter.drawImage(area, logical, area);
    }
}

void SoftButton::Redraw() {
    stale_ = true;
    update();
}

// Rendering first means callers see the state after every change made so far.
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

// stale_ is cleared before drawing. The border shows only while hovered with HoverBorder on, and
// the arrow whenever the strip is visible. The first painter is scoped so that it has ended before
// DrawImage scales surface_ and opens its own painter, since Qt allows one painter per image at a
// time.
void SoftButton::Render() {
    stale_ = false;
    PrepareSurface();
    ComputeFace(width(), height(), image_.Width(), image_.Height());
    {
        QPainter painter(&surface_);
        if (hovering_ && hoverBorder_) {
            DrawBorders(painter);
        }
        if (dropDownVisible_) {
            DrawArrow(painter);
        }
    }
    const QFont font = Font();
    // Measured on surface_, so the metrics follow that paint device.
    const QFontMetricsF metrics(font, &surface_);
    const QSizeF text(metrics.horizontalAdvance(caption_), metrics.height());
    const QPointF captionAt = HasImage() ? DrawImageBesideCaption(text) : CaptionAlone(text);
    if (!caption_.isEmpty()) {
        QPainter painter(&surface_);
        painter.setFont(font);
        painter.setPen(ColourContrast::Readable(textColour_, backgroundColour_, palette(),
                                                ColourContrast::Text));
        // drawText takes a baseline point, hence the ascent is added to the rounded top.
        painter.drawText(
            QPointF(RoundEven(captionAt.x()), RoundEven(captionAt.y()) + metrics.ascent()),
            caption_);
    }
}

// For example, an 80-wide control with the strip gives a centring width of 71; a 30-wide caption
// starts at 20.5, which Render rounds to 20.
QPointF SoftButton::CaptionAlone(QSizeF text) const {
    // Centred on the whole control, less the drop-down strip.
    const double captionWidth = dropDownVisible_ ? width() - 9 : width();
    return QPointF(captionWidth / 2 - text.width() / 2, height() / 2.0 - text.height() / 2);
}

// With a caption, Below puts the image at faceLeft_+2, 3 and Beside at 2, faceTop_+3. With no
// caption, the face is the whole control, and the image is centred in it, less 8 for the strip.
// The returned caption position is to the right of the image with a gap of 4 (8 more with the
// strip), or centred horizontally 4 pixels below it. For example, a 16×16 image below in a 60-wide
// control has face left 21, so it is drawn at x 23 and the caption at y 20.
QPointF SoftButton::DrawImageBesideCaption(QSizeF text) {
    const double imageWidth = image_.Width();
    const double imageHeight = image_.Height();
    const bool captioned = !caption_.isEmpty();
    const bool beside = captionPlace_ == CaptionPlace::Beside;
    double x = 0;
    if (captioned) {
        x = beside ? 2 : faceLeft_ + 2;
    } else {
        const int room = dropDownVisible_ ? faceWidth_ - 8 : faceWidth_;
        x = RoundEven(room / 2.0 - imageWidth / 2);
    }
    double y = 0;
    if (captioned) {
        y = beside ? faceTop_ + 3 : 3;
    } else {
        y = RoundEven(faceHeight_ / 2.0 - imageHeight / 2);
    }
    DrawImage(x, y, imageWidth, imageHeight);
    if (beside) {
        return QPointF(RoundEven(imageWidth) + 4 + (dropDownVisible_ ? 8 : 0),
                       height() / 2.0 - text.height() / 2);
    }
    return QPointF(width() / 2.0 - text.width() / 2, RoundEven(imageHeight) + 4);
}

// surface_ carries the device pixel ratio, so it is drawn at the widget's logical size.
void SoftButton::paintEvent(QPaintEvent*) {
    RenderIfStale();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_);
}

// The surface size follows the widget size.
void SoftButton::resizeEvent(QResizeEvent*) {
    Redraw();
}

void SoftButton::mousePressEvent(QMouseEvent* event) {
    RenderIfStale(); // the drop-down strip's place comes from the face
    const double x = event->position().x();
    const double y = event->position().y();
    const int right = faceLeft_ + faceWidth_;
    // The strip is the last 8 pixels of the face, from right−8 to right, and no lower than the
    // face's height. For example, a face at left 0 and width 58 takes x 50 to 58.
    const bool onStrip = x >= right - 8 && x <= right && y <= faceHeight_ && dropDownVisible_;
    if (onStrip) {
        dropDownPressed_ = true;
        pressed_ = false;
        Redraw();
        // DropDownClicked fires on the press itself, not on the release.
        emit DropDownClicked();
    } else {
        pressed_ = true;
        dropDownPressed_ = false;
        Redraw();
    }
    // Every press reports here, whichever button it is.
    emit MousePressed(event->button(), event->modifiers(), event->position());
}

void SoftButton::mouseMoveEvent(QMouseEvent* event) {
    // With no button held, a release that happened elsewhere has ended any press.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) {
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
}

void SoftButton::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    // std::exchange reads and clears the flag together, so only the one release that follows a
    // double click is skipped.
    const bool endsDoubleClick = std::exchange(doubleClickRelease_, false);
    // A double click is one click (at its first release) and then DoubleClicked, never two.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        !endsDoubleClick) {
        Click();
    } else if (endsDoubleClick) {
        Redraw(); // the second press showed the face sunken
    }
}

void SoftButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The flag is set only for the left button, while DoubleClicked is emitted for any button.
    doubleClickRelease_ = event->button() == Qt::LeftButton;
    emit DoubleClicked();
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
        Redraw();
    }
    QWidget::changeEvent(event);
}

// Also reached through the accessibility press action. isEnabled is the effective state, so a
// button in a disabled window does not click either.
void SoftButton::Click() {
    if (!isEnabled()) {
        return;
    }
    if (!dropDownPressed_) {
        emit Clicked();
        emit IndexClicked(index_);
    }
    dropDownPressed_ = false;
    Redraw();
}

bool SoftButton::IsMouseOver() const {
    // A hidden or disabled control never counts as under the pointer.
    return isVisible() && isEnabled() && QApplication::widgetAt(QCursor::pos()) == this;
}

// hovering_ is set before HoverStarted so that handlers see Hovering() true. A new poll timer is
// made for each hover and destroyed in EndHover, so only a hovered button polls.
void SoftButton::StartHover() {
    hovering_ = true;
    emit HoverStarted();
    Redraw();
    hoverPoll_ = std::make_unique<PeriodicTimer>(hoverTimers_);
    connect(hoverPoll_.get(), &PeriodicTimer::Tick, this, &SoftButton::PollHover);
    hoverPoll_->SetInterval(HoverPollMs);
    hoverPoll_->SetEnabled(true);
}

void SoftButton::PollHover() {
    if (!IsMouseOver()) {
        EndHover();
    }
}

// Resetting hoverPoll_ stops the poll. hovering_ is cleared before HoverEnded so that handlers see
// the hover as over.
void SoftButton::EndHover() {
    hovering_ = false;
    hoverPoll_.reset();
    Redraw();
    emit HoverEnded();
}
