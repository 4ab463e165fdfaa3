// The program's own flat push button. It paints itself completely: at rest only its background,
// caption and picture; a 1-pixel raised border while the pointer is over it, a sunken one while a
// mouse button is held on it. It can carry a picture (transparent mask colour, or embossed while
// disabled), a caption under or beside it, and a drop-down strip with an event of its own.
//
// The pointer's arrival is noticed from mouse moves; its departure by a 50 ms poll that runs only
// while the button is hovered, so a row of buttons has at most one running timer.
//
// Colours are colour values (OleColor.h); system colour references follow the widget's palette.
// Drawing goes to a surface image kept by the widget, in device pixels, and is blitted on paint.
#pragma once

#include "ColourTranslation.h"
#include "StdPicture.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class PeriodicTimer;
class PaintEffects;
class PropertyBag;

class SoftButton : public QWidget {
    Q_OBJECT
public:
    explicit SoftButton(QWidget* parent = nullptr);
    ~SoftButton() override;

    // Properties. Setters of ForeColor, Enabled, Caption, Picture, DropDownVisible, MaskColor and
    // UseMask redraw at once; the others show at the next paint.
    ColourValue BackColor() const noexcept { return backColor_; }
    void SetBackColor(ColourValue value);
    ColourValue ForeColor() const noexcept { return foreColor_; }
    void SetForeColor(ColourValue value);
    // The button's own setting: a button inside a disabled window takes no input, but keeps
    // Enabled and draws its picture as an enabled button does.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool value);
    // The font of the containing window until one is set.
    QFont Font() const;
    void SetFont(const QFont& value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    StdPicture Picture() const { return picture_; }
    void SetPicture(const StdPicture& value);
    bool DropDownVisible() const noexcept { return dropDownVisible_; }
    void SetDropDownVisible(bool value);
    ColourValue MaskColor() const noexcept { return maskColor_; }
    void SetMaskColor(ColourValue value);
    bool UseMask() const noexcept { return useMask_; }
    void SetUseMask(bool value);
    // 1: a border while hovered; any other value: never a border.
    std::int32_t BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(std::int32_t value);
    StdPicture MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const StdPicture& value);
    // 0 the default pointer, 1 to 15 the usual pointer shapes, 99 MouseIcon.
    std::int16_t MousePointer() const noexcept { return mousePointer_; }
    void SetMousePointer(std::int16_t value);
    // 0: caption under the picture; any other value: caption right of the picture.
    std::int16_t AlignCaption() const noexcept { return alignCaption_; }
    void SetAlignCaption(std::int16_t value);

    // The button's place in a row of buttons, reported by IndexClick; -1 when not in a row.
    int Index() const noexcept { return index_; }
    void SetIndex(int value) { index_ = value; }

    // "Forces a complete repaint of a object."
    void Refresh();

    // The names of the properties set since construction or the last load, for saving.
    QStringList ChangedProperties() const { return changed_; }
    void WriteProperties(PropertyBag& PropBag) const;
    // Missing names take their defaults.
    void ReadProperties(const PropertyBag& PropBag);

    // Runs a click as the platform's click would: Click unless the press was on the drop-down
    // strip, then the strip is released and the button redrawn. Does nothing while disabled.
    void PerformClick();

    // Marks the surface out of date and asks for a paint. The surface is painted once, at the next
    // paint or look at it (Surface, Face, a press), however many changes came before: a window full
    // of buttons being set up would otherwise paint each of them several times.
    void DrawButton();
    const QImage& Surface();
    QRect Face();
    bool Hovering() const noexcept { return hovering_; }
    bool Pressed() const noexcept { return pressed_; }
    bool DropDownPressed() const noexcept { return dropDownPressed_; }
    // Whether the hover poll is running.
    bool HasLeaveTimer() const noexcept { return LeaveTimer != nullptr; }

signals:
    void DropDown();
    void Enter();
    void Leave();
    void Click();
    void IndexClick(int Index);
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool HasPicture() const;
    void Render();
    void RenderIfStale();
    QColor Translate(ColourValue colour) const;
    void MarkChanged(const QString& name);
    void PrepareSurface();
    void ComputeFace(int SW, int SH, double pw, double ph);
    void DrawBorders(QPainter& painter);
    void DrawArrow(QPainter& painter);
    void DrawPicture(double px, double py, double pw, double ph);
    void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2, ColourValue colour) const;
    bool IsMouseOver() const;
    void StartHover();
    void EndHover();
    void LeaveTimer_Timer();
    void ApplyMousePointer();

    ColourValue backColor_ = Colours::ButtonFace;
    ColourValue foreColor_ = Colours::ButtonText;
    std::optional<QFont> font_;
    QString caption_;
    StdPicture picture_;
    bool dropDownVisible_ = false;
    ColourValue maskColor_ = 0;
    bool useMask_ = true;
    std::int32_t borderStyle_ = 1;
    StdPicture mouseIcon_;
    std::int16_t mousePointer_ = 0;
    std::int16_t alignCaption_ = 0;
    int index_ = -1;
    QStringList changed_;

    // Holds the picture only to measure it.
    StdPicture imgPicture;

    bool hovering_ = false;
    bool pressed_ = false;
    bool dropDownPressed_ = false;
    // The release that ends a double click: its click was raised by the first release already.
    bool doubleClickRelease_ = false;
    std::int32_t faceLeft_ = 0;
    std::int32_t faceTop_ = 0;
    std::int32_t faceWidth_ = 0;
    std::int32_t faceHeight_ = 0;

    std::unique_ptr<PeriodicTimer> LeaveTimer;
    std::unique_ptr<PaintEffects> effects_;
    QImage surface_;
    bool stale_ = true;
};
