// Everything a round does to the main window, as one narrow interface: MainWindow implements it
// over its widgets, tests implement it with a recording double. Texts are UTF-8. Calls come in the
// order the round makes its changes, all on the UI thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ColourValue.h"
#include "MissLimit.h"
#include "PhraseBoard.h"
#include "PlayerText.h"

class RoundView {
public:
    static constexpr int LetterCount = 26; // cmdLetter(0) "A" .. cmdLetter(25) "Z"

    virtual ~RoundView() = default;

    // Labels.
    virtual void SetTotalScoreCaption(const std::string& text) = 0; // lblCash
    virtual void SetRoundScoreCaption(const std::string& text) = 0; // lblThisRound
    virtual void SetCategoryCaption(const std::string& text) = 0;   // lblCategory
    virtual void SetStatus(const PlayerText& text) = 0;             // lblStatus
    virtual void ShowGameOver(bool visible) = 0;                    // lblGameOver "Game Over"
    virtual void ShowNewGameNotice(bool visible) = 0; // lblNewGame "Press F2 for a new game"

    // Letter buttons, index 0..25.
    virtual void SetLetterEnabled(int index, bool enabled) = 0;
    virtual void SetLetterForeColour(int index, ColourValue colour) = 0;

    // cmdSolve.
    virtual void SetSolveCaption(const PlayerText& text) = 0;
    virtual void SetSolveEnabled(bool enabled) = 0;
    // Gives cmdSolve the keyboard focus; does nothing while the window is not yet visible.
    virtual void FocusSolve() = 0;
    // Brings the main window to the front and activates it.
    virtual void ActivateMainWindow() = 0;

    // The gallows picture box.
    virtual void ShowGallowsPicture(bool visible) = 0; // Picture1's picture = imgTree's, or none
    virtual void ShowRope(bool visible) = 0;           // shpRope
    // Figure parts in the order misses show them, 0 .. kMissLimit - 1: head, torso, arms, legs.
    virtual void ShowFigurePart(int part, bool visible) = 0;
    virtual void
    StartWinAnimation() = 0; // new WinAnimation at (10, 10) of Picture1, playing clip 102
    virtual void StopWinAnimation() = 0; // releases WinAnimation, if any

    // Sounds; both return at once.
    virtual void PlayHitSound() = 0;
    virtual void PlayMissSound() = 0;

    // The board surface. ClearBoard erases everything drawn; DrawBoard paints the board's glyphs
    // (PhraseBoard::DrawPhrase) over what the surface holds. A window that shows part of a long
    // board paints only that part, and the rest as it scrolls there; `board` stays valid until
    // the next ClearBoard.
    virtual void ClearBoard() = 0;
    virtual void DrawBoard(const PhraseBoard& board) = 0;
    // The accessible name of the board, e.g. "Category Movies: B _ _ _ A, 2 of 6 misses".
    virtual void SetBoardDescription(const PlayerText& text) = 0;

    // Lets the window paint what is pending, so the lost phrase shows at once. Letters are already
    // disabled when this is called.
    virtual void ProcessPendingEvents() = 0;

    // Shows the solve dialog (SolveDialog) modally over the main window on a copy of `board` and
    // waits until it closes. Returns nullopt when the player cancelled (the round then goes on
    // untouched), otherwise the board as the dialog left it: its Shown and Red hold the answers.
    virtual std::optional<PhraseBoard> RunSolveDialog(const PhraseBoard& board) = 0;
};
