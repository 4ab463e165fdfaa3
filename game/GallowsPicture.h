// Picture1: the gallows picture, the rope and the stick figure drawn over it, and the two round-end
// notices. The figure is drawn from its visibility flags, so any state can be repainted at any
// time; its accessible description tells a screen-reader user what a sighted player sees.
//
// The picture's ground is the desktop's ground for text (white on a light desktop, as designed;
// dark on a dark one), and everything drawn on it keeps the enhanced contrast ratio against that
// ground: the figure and "Press F2 for a new game" in the desktop's text colour, "Game Over" in
// the game's red, each moved only as far towards black or white as the ratio needs.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <array>

#include "MissLimit.h"

class GallowsPicture : public QFrame {
    Q_OBJECT
public:
    explicit GallowsPicture(QWidget* parent = nullptr);

    // The gallows picture that New Game puts back and a win removes: compiled-in pictures, drawn
    // from their 1x, 2x or 3x version as the screen needs and decoded only at that scale.
    // `onWhite` is drawn on a white ground; `cutOut`, the same with a transparent ground, on any
    // other.
    void SetTreePicture(const QString& onWhite, const QString& cutOut);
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
    // What the picture is drawn on: the desktop's ground for text.
    QColor Ground() const;
    // The colour of the rope, the figure and "Press F2 for a new game": the desktop's text colour,
    // moved where it would not stand out from the ground enough.
    QColor FigureInk() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Describe();
    // The box takes the ground, and the notices their colours against it, anew.
    void FollowGround();

    QWidget* client_ = nullptr;
    QLabel* lblGameOver_ = nullptr;
    QLabel* lblNewGame_ = nullptr;
    // The picture for the screen's pixel ratio, decoded when first painted there.
    const QPixmap& Tree();

    QString treeOnWhite_;
    QString treeCutOut_;
    QPixmap tree_;
    QString treeDecoded_; // the picture tree_ holds, at treeScale_
    int treeScale_ = 0;
    bool pictureShown_ = true;
    bool ropeShown_ = true;
    bool winShowing_ = false;
    std::array<bool, kMissLimit> parts_{}; // one part a miss
};
