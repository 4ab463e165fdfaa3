// Picture1: the gallows picture, the rope and the stick figure drawn over it, and the two round-end
// notices. The figure is drawn from its visibility flags, so any state can be repainted at any
// time; its accessible description tells a screen-reader user what a sighted player sees.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <array>

class GallowsPicture : public QFrame {
    Q_OBJECT
public:
    static constexpr int PartCount = 6; // head, torso, left arm, right arm, left leg, right leg

    explicit GallowsPicture(QWidget* parent = nullptr);

    // The gallows picture that New Game puts back and a win removes.
    void SetTreePicture(const QPixmap& picture);
    void ShowPicture(bool visible);
    void ShowRope(bool visible);
    void ShowPart(int part, bool visible);
    void ShowGameOver(bool visible);
    void ShowNewGameNotice(bool visible);
    // The win animation is on show (the description then says so).
    void SetWinShowing(bool showing);

    bool PictureShown() const { return pictureShown_; }
    bool RopeShown() const { return ropeShown_; }
    bool PartShown(int part) const { return parts_.at(static_cast<std::size_t>(part)); }

    // The area inside the border: the figure's coordinates and the animation's parent.
    QWidget* ClientArea() const { return client_; }
    QLabel* GameOverLabel() const { return lblGameOver_; }
    QLabel* NewGameLabel() const { return lblNewGame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Describe();

    QWidget* client_;
    QLabel* lblGameOver_;
    QLabel* lblNewGame_;
    QPixmap tree_;
    bool pictureShown_ = true;
    bool ropeShown_ = true;
    bool winShowing_ = false;
    std::array<bool, PartCount> parts_{};
};
