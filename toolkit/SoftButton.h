// The program's own flat push button. It paints itself completely: at rest only its background,
// caption and picture; a 1-pixel raised border while the pointer is over it, a sunken one while a
// mouse button is held on it. It can carry a picture (transparent mask colour, or embossed while
// disabled), a caption under or beside it, and a drop-down strip with a signal of its own.
//
// The pointer's arrival is noticed from mouse moves; its departure by a 50 ms poll that runs only
// while the button is hovered, so a row of buttons has at most one running timer.
//
// Colours are colour values (ColourValue.h); desktop colour references follow the widget's
// palette. Drawing goes to a surface image kept by the widget, in device pixels, and is blitted on
// paint.
#pragma once

#include "ColourTranslation.h"
#include "Picture.h"
#include "TimerService.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class PeriodicTimer;
class PaintEffects;
class PropertyBag;

class SoftButton : public QWidget {
    Q_OBJECT
public:
    enum class CaptionPlace { Below, Beside };
    Q_ENUM(CaptionPlace)

    explicit SoftButton(QWidget* parent = nullptr);
    ~SoftButton() override;

    // Properties. Setters of TextColour, Enabled, Caption, Image, DropDownVisible, MaskColour and
    // UseMask redraw at once; the others show at the next paint.
    ColourValue BackgroundColour() const noexcept { return backgroundColour_; }
    void SetBackgroundColour(ColourValue value);
    ColourValue TextColour() const noexcept { return textColour_; }
    void SetTextColour(ColourValue value);
    // The button's own setting: a button inside a disabled window takes no input, but keeps
    // Enabled and draws its picture as an enabled button does.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool value);
    // The font of the containing window until one is set.
    QFont Font() const;
    void SetFont(const QFont& value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    Picture Image() const { return image_; }
    void SetImage(const Picture& value);
    bool DropDownVisible() const noexcept { return dropDownVisible_; }
    void SetDropDownVisible(bool value);
    // Pixels of the image in this colour are left out (while UseMask).
    ColourValue MaskColour() const noexcept { return maskColour_; }
    void SetMaskColour(ColourValue value);
    bool UseMask() const noexcept { return useMask_; }
    void SetUseMask(bool value);
    // Whether the raised and sunken border shows while hovered.
    bool HoverBorder() const noexcept { return hoverBorder_; }
    void SetHoverBorder(bool value);
    // The pointer's shape over the button; none inherits the window's, and Qt::BitmapCursor shows
    // PointerImage.
    std::optional<Qt::CursorShape> Pointer() const noexcept { return pointer_; }
    void SetPointer(std::optional<Qt::CursorShape> value);
    Picture PointerImage() const { return pointerImage_; }
    void SetPointerImage(const Picture& value);
    CaptionPlace CaptionPlacement() const noexcept { return captionPlace_; }
    void SetCaptionPlacement(CaptionPlace value);

    // The button's place in a row of buttons, reported by IndexClicked; -1 when not in a row.
    void SetIndex(int value) { index_ = value; }

    // The names of the properties set since construction or the last Load, for saving.
    QStringList ChangedProperties() const { return changed_; }
    void Save(PropertyBag& bag) const;
    // Missing names take their defaults.
    void Load(const PropertyBag& bag);

    // Runs a click as the pointer's click would: Clicked unless the press was on the drop-down
    // strip, then the strip is released and the button redrawn. Does nothing while disabled.
    void Click();

    // Marks the surface out of date and asks for a paint. The surface is painted once, at the next
    // paint or look at it (Surface, Face, a press), however many changes came before: a window full
    // of buttons being set up would otherwise paint each of them several times.
    void Redraw();
    const QImage& Surface();
    QRect Face();
    bool Hovering() const noexcept { return hovering_; }
    bool Pressed() const noexcept { return pressed_; }
    bool DropDownPressed() const noexcept { return dropDownPressed_; }
    bool HoverPollRunning() const noexcept { return hoverPoll_ != nullptr; }

signals:
    void DropDownClicked();
    void HoverStarted();
    void HoverEnded();
    void Clicked();
    void IndexClicked(int index);
    void DoubleClicked();
    void MousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool HasImage() const { return !image_.IsEmpty(); }
    void Render();
    void RenderIfStale();
    QColor Translate(ColourValue colour) const;
    void MarkChanged(const QString& name);
    void PrepareSurface();
    void ComputeFace(int width, int height, double imageWidth, double imageHeight);
    void DrawBorders(QPainter& painter);
    void DrawArrow(QPainter& painter);
    void DrawImage(double x, double y, double width, double height);
    // Where the caption goes: centred alone, or placed by the image drawn beside it.
    QPointF CaptionAlone(QSizeF text) const;
    QPointF DrawImageBesideCaption(QSizeF text);
    void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2, ColourValue colour) const;
    bool IsMouseOver() const;
    void StartHover();
    void EndHover();
    void PollHover();
    void ApplyPointer();

    ColourValue backgroundColour_ = Colours::ButtonFace;
    ColourValue textColour_ = Colours::ButtonText;
    std::optional<QFont> font_;
    QString caption_;
    Picture image_;
    bool dropDownVisible_ = false;
    ColourValue maskColour_ = Colours::Black;
    bool useMask_ = true;
    bool hoverBorder_ = true;
    Picture pointerImage_;
    std::optional<Qt::CursorShape> pointer_;
    CaptionPlace captionPlace_ = CaptionPlace::Below;
    int index_ = -1;
    QStringList changed_;

    bool hovering_ = false;
    bool pressed_ = false;
    bool dropDownPressed_ = false;
    // The release that ends a double click: its click was emitted at the first release already.
    bool doubleClickRelease_ = false;
    int faceLeft_ = 0;
    int faceTop_ = 0;
    int faceWidth_ = 0;
    int faceHeight_ = 0;

    // Declared before the poll it runs, so that it outlives it.
    TimerService hoverTimers_;
    std::unique_ptr<PeriodicTimer> hoverPoll_;
    std::unique_ptr<PaintEffects> effects_;
    QImage surface_;
    bool stale_ = true;
};
