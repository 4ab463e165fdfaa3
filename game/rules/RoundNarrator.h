// What a screen reader says about a round, so that a player who cannot see the board can play:
// the new round's category, shape and stake; after a letter its status line and where it was found
// or how many misses are left; the round's end with the points and the whole answer; and, on
// request, the board or the scores again. The window tells the narrator the status lines the
// round shows while it acts; the narrator compares the round before and after the action. Texts
// are UTF-8, as the round's; each piece of a sentence goes through a Wording, which
// puts the English (marked for lupdate in PlayerText::Context) into the player's language.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PhraseBoard.h"
#include "PlayerText.h"

class Round;

// A text of the rules in the player's language, in UTF-8.
using Wording = std::function<std::string(const PlayerText&)>;

class RoundNarrator {
public:
    // English, as the texts are written.
    static std::string InEnglish(const PlayerText& text);

    // `round` must outlive the narrator.
    explicit RoundNarrator(const Round& round, Wording wording = InEnglish);

    // Call before the round acts: New Game, a letter (index 0 "A" .. 25 "Z"), or the Solve button.
    void BeforeNewGame();
    void BeforeLetter(int index);
    void BeforeSolve();
    // Every status line the round shows while it acts, in order.
    void NoteStatus(const std::string& text);
    // What to say once the action is over; empty when there is nothing to say.
    std::string AfterAction();

    // The board again: category, pattern, misses and the letters tried.
    std::string BoardText() const;
    // The scores and the stake.
    std::string ScoresText() const;

    // "2 words: 3 and 4 letters." A word is a run of characters between spaces; its letters are
    // counted. Characters shown from the start (digits, punctuation) follow as the pattern.
    static std::string ShapeText(const PhraseBoard& board, const Wording& wording = InEnglish);
    // Each word's cells, shown characters as themselves and hidden letters as "blank", words
    // separated by commas: "B blank B, blank blank B".
    static std::string PatternText(const PhraseBoard& board, const Wording& wording = InEnglish);
    // Where position i stands: "word 2, letter 1" (letters counted within the word).
    static std::string PlaceText(const PhraseBoard& board, int i,
                                 const Wording& wording = InEnglish);
    // Where the solve dialog's arrow stands, with that word as it stands: "Arrow at word 1,
    // letter 2: B blank B."
    static std::string ArrowText(const PhraseBoard& board, int arrowPos,
                                 const Wording& wording = InEnglish);
    // The solve dialog's judgement of the letter typed at position i of the answered board:
    // "O right." or "X wrong, it was O."; a right answer names the letter as the board shows it
    // (É for a typed E).
    static std::string AnswerText(const PhraseBoard& board, int i, char32_t typed,
                                  const Wording& wording = InEnglish);
    // The positions `letter` (a base letter, "A".."Z") was just found at, the accented letters
    // that stand for it among them: "B: word 1, letters 1 and 3; word 2, letter 3."
    static std::string FoundText(const PhraseBoard& before, const PhraseBoard& after,
                                 const std::string& letter, const Wording& wording = InEnglish);

private:
    enum class Action { None, NewGame, Letter, Solve };

    std::string NewRoundText() const;
    std::string LetterText() const;
    std::string SolveText() const;
    std::string EndText() const;
    std::string StatusesFrom(std::size_t first) const;

    std::string Say(const char* source, std::vector<std::string> values = {}) const;

    const Round& round_;
    Wording wording_;
    Action action_ = Action::None;
    int letterIndex_ = 0;
    bool letterOpen_ = false;
    bool overBefore_ = false;
    int missesBefore_ = 0;
    PhraseBoard boardBefore_;
    std::vector<std::string> statuses_;
};
