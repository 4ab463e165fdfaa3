// Plays a clip (an animated GIF) in a child window of a given widget. The window is made on first
// need and rebuilt, never changed in place, when a setting that shapes it changes, so that a caller
// sees the same sequence of effects whatever order it sets things in.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <optional>

class QMovie;

class AnimationClip {
public:
    AnimationClip();
    ~AnimationClip();
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    // The animation window; nullptr until the first open or play (and after its parent went away).
    QLabel* Window() const { return window_; }

    QWidget* Parent() const { return parent_; }
    void SetParent(QWidget* parent);

    void SetAutoPlay(bool value);
    // When false the window takes the clip's frame size as the clip is opened.
    void SetCenter(bool value);
    void SetTransparent(bool value);
    void SetVisible(bool value);

    // Number of a clip among the program's files ("<number>.gif" in ProgramFiles::ClipsFolder,
    // opened at the screen's scale); 0 = none. Setting it clears FilePath and opens the clip.
    int ResourceNumber() const { return resourceNumber_; }
    void SetResourceNumber(int value);
    // Path of a clip file; empty = none. Setting it clears ResourceNumber and opens the clip.
    const QString& FilePath() const { return filePath_; }
    void SetFilePath(const QString& value);

    int Left() const { return left_; }
    void SetLeft(int value) { Move(value); }
    void SetTop(int value) { Move(std::nullopt, value); }
    void SetWidth(int value) { Move(std::nullopt, std::nullopt, value); }
    void SetHeight(int value) { Move(std::nullopt, std::nullopt, std::nullopt, value); }

    // Stores each value given; then moves the window, if there is one.
    void Move(std::optional<int> left = std::nullopt, std::optional<int> top = std::nullopt,
              std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);

    // Plays the open clip from its first frame to its last, for ever.
    void Play();
    void Stop();

    // Whether the clip was last started successfully.
    bool Playing() const { return playing_; }

private:
    void BuildWindow();
    void OpenClip();
    void DestroyWindow();
    QMovie* Movie() const;

    QPointer<QLabel> window_;
    QPointer<QWidget> parent_;
    bool autoPlay_ = true;
    bool center_ = true;
    bool transparent_ = true;
    bool visible_ = true;
    int resourceNumber_ = 0;
    QString filePath_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool playing_ = false;
};
