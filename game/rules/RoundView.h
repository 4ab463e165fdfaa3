// What a round shows, as one narrow interface: MainWindow implements it over its widgets, tests
// implement it with a recording double. The view is the round's first listener: it hears every
// event (RoundListener) before anyone else, and how it shows them, pauses for them or moves the
// focus for them is its own business. The calls below come in the order the round makes its
// changes, all on the UI thread. Texts are UTF-8.
#pragma once

#include <string>

#include "ColourValue.h"
#include "MissLimit.h"
#include "PhraseBoard.h"
#include "PlayerText.h"
#include "RoundListener.h"

class RoundView : public RoundListener {
public:
    static constexpr int LetterCount = 26; // the letter buttons, 0 "A" .. 25 "Z"

    // The scores' boxes, the current category, and the status line.
    virtual void SetTotalScoreCaption(const std::string& text) = 0;
    virtual void SetRoundScoreCaption(const std::string& text) = 0;
    virtual void SetCategoryCaption(const std::string& text) = 0;
    void StatusChanged(const PlayerText& text) override = 0;
    // The notices over the gallows: "Game Over", and "Press F2 for a new game".
    virtual void ShowGameOver(bool visible) = 0;
    virtual void ShowNewGameNotice(bool visible) = 0;

    // Letter buttons, index 0..25.
    virtual void SetLetterEnabled(int index, bool enabled) = 0;
    virtual void SetLetterForeColour(int index, ColourValue colour) = 0;

    // The Solve button, which starts a new round once a round is over.
    virtual void SetSolveCaption(const PlayerText& text) = 0;
    virtual void SetSolveEnabled(bool enabled) = 0;

    // The gallows picture: the gallows themselves, the rope, and the figure.
    virtual void ShowGallowsPicture(bool visible) = 0;
    virtual void ShowRope(bool visible) = 0;
    // Figure parts in the order misses show them, 0 .. kMissLimit - 1: head, torso, arms, legs.
    virtual void ShowFigurePart(int part, bool visible) = 0;
    // The win's clip, playing in the gallows picture in place of the gallows, until stopped.
    virtual void StartWinAnimation() = 0;
    virtual void StopWinAnimation() = 0; // if it plays

    // The board surface. ClearBoard erases everything drawn; DrawBoard paints the board's glyphs
    // (PhraseBoard::DrawPhrase) over what the surface holds. A window that shows part of a long
    // board paints only that part, and the rest as it scrolls there; `board` stays valid until
    // the next ClearBoard.
    virtual void ClearBoard() = 0;
    virtual void DrawBoard(const PhraseBoard& board) = 0;
    // The accessible name of the board, e.g. "Category Movies: B _ _ _ A, 2 of 6 misses".
    virtual void SetBoardDescription(const PlayerText& text) = 0;
};
