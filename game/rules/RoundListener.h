// What happens in a round, told as it happens to whoever follows it: the window that shows it, the
// narrator that words it for a screen reader, the record of play. Every event of one action (New
// Game, a letter, Solve, an answer to Solve) comes in the order the round decides, all on one
// thread, and the action closes with ActionDone. Texts are UTF-8. A listener that lets pending
// events run while told that a round ended (the window does, to paint the lost phrase) may start
// the next round then: nothing more of the ended round is told after RoundEnded but ActionDone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PhraseBoard.h"
#include "PlayRecord.h"
#include "PlayerText.h"

// How a round ended, told once, after its points were counted.
struct RoundEnd {
    PlayRecord::Outcome outcome = PlayRecord::Outcome::GivenUp;
    // The Solve button ended it: through the solve dialog, or on a board with nothing hidden.
    bool bySolving = false;
    std::string category;
    std::string answer; // the whole phrase
    std::int32_t roundScore = 0;
    std::int32_t totalScore = 0;

    // Won through the solve dialog, as the record of play counts a puzzle solved.
    bool Solved() const { return bySolving && outcome == PlayRecord::Outcome::Won; }
};

class RoundListener {
public:
    virtual ~RoundListener() = default;

    // The status line now says `text` (empty: nothing).
    virtual void StatusChanged(const PlayerText& /*text*/) {}
    // A new round is set up and can be played, or there was nothing to play (Round::Phase says).
    virtual void RoundStarted() {}
    // The letter `index` (0 "A" .. 25 "Z") was found at `positions` (1-based, on the board as the
    // round now holds it) and earned `points` (0 for a vowel).
    virtual void LetterFound(int /*index*/, const std::vector<int>& /*positions*/,
                             std::int32_t /*points*/) {}
    // The letter `index` is not in the phrase: the round's `misses`th miss of kMissLimit.
    virtual void LetterMissed(int /*index*/, int /*misses*/) {}
    // The letter `index` was not taken: it was tried before, or the round is over.
    virtual void LetterRefused(int /*index*/, bool /*roundOver*/) {}
    // The player wants to solve `board`: a copy to answer is to be handed back through
    // Round::AnswerSolve. Until then the Solve button is disabled.
    virtual void SolveAsked(const PhraseBoard& /*board*/) {}
    // The solve was cancelled: the round goes on as it was.
    virtual void SolveCancelled() {}
    virtual void RoundEnded(const RoundEnd& /*end*/) {}
    // The action that caused the events since the last ActionDone is over.
    virtual void ActionDone() {}
};
