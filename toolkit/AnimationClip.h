// Plays a clip (an animated GIF) in a child window of a given widget. The window is made on first
// need and rebuilt, never changed in place, when a setting that shapes it changes, so that a caller
// sees the same sequence of effects whatever order it sets things in.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class QMovie;

class AnimationClip {
public:
    AnimationClip();
    ~AnimationClip();
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    // The animation window; nullptr until the first open or play (and after its parent went away).
    QLabel* hWnd() const { return window_; }

    QWidget* Parent() const { return parent_; }
    void SetParent(QWidget* parent);

    bool AutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool value);
    // When false the window takes the clip's frame size as the clip is opened.
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);

    // Number of a clip among the program's resources (":/AVI/<number>"); 0 = none. Setting it
    // clears FileName and opens the clip.
    std::int32_t ResourceID() const { return resourceId_; }
    void SetResourceID(std::int32_t value);
    // Path of a clip file; empty = none. Setting it clears ResourceID and opens the clip.
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& value);

    std::int32_t Left() const { return left_; }
    void SetLeft(std::int32_t value) { Move(value); }
    std::int32_t Top() const { return top_; }
    void SetTop(std::int32_t value) { Move(std::nullopt, value); }
    std::int32_t Width() const { return width_; }
    void SetWidth(std::int32_t value) { Move(std::nullopt, std::nullopt, value); }
    std::int32_t Height() const { return height_; }
    void SetHeight(std::int32_t value) { Move(std::nullopt, std::nullopt, std::nullopt, value); }

    // Stores each value given; then moves the window, if there is one.
    void Move(std::optional<std::int32_t> left = std::nullopt,
              std::optional<std::int32_t> top = std::nullopt,
              std::optional<std::int32_t> width = std::nullopt,
              std::optional<std::int32_t> height = std::nullopt);

    // Plays the open clip from its first frame to its last, for ever.
    void AniPlay();
    void AniStop();

    // Whether the clip was last started successfully.
    bool Playing() const { return playing_; }

private:
    void AniCreate();
    void AniOpen();
    void AniDestroy();
    QMovie* Movie() const;
    QString ClipPath() const;

    QPointer<QLabel> window_;
    QPointer<QWidget> parent_;
    bool autoPlay_ = true;
    bool center_ = true;
    bool transparent_ = true;
    bool visible_ = true;
    std::int32_t resourceId_ = 0;
    QString fileName_;
    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    bool playing_ = false;
};
