// Picture1: the gallows picture, the rope and the stick figure drawn over it, and the two round-end
// notices. The figure is drawn from its visibility flags, so any state can be repainted at any
// time; its accessible description tells a screen-reader user what a sighted player sees.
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

    // The gallows picture that New Game puts back and a win removes: a compiled-in picture, drawn
    // from its 1x, 2x or 3x version as the screen needs and decoded only at that scale.
    void SetTreePicture(const QString& resource);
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
    // The colour of the rope and the figure: the desktop's text colour, darkened where it would
    // not stand out from the white picture.
    QColor FigureInk() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Describe();
    // "Press F2 for a new game" keeps the desktop's text colour where it reads on white.
    void KeepNoticeReadable();

    QWidget* client_ = nullptr;
    QLabel* lblGameOver_ = nullptr;
    QLabel* lblNewGame_ = nullptr;
    // The picture for the screen's pixel ratio, decoded when first painted there.
    const QPixmap& Tree();

    QString treeResource_;
    QPixmap tree_;
    int treeScale_ = 0; // the scale tree_ was decoded at; 0 = none yet
    bool pictureShown_ = true;
    bool ropeShown_ = true;
    bool winShowing_ = false;
    std::array<bool, kMissLimit> parts_{}; // one part a miss
};
