// What a screen reader says about a round, so that a player who cannot see the board can play:
// the new round's category, shape and stake; after a letter its status line and where it was found
// or how many misses are left; the round's end with the points and the whole answer; and, on
// request, the board or the scores again. The narrator listens to the round's events and says
// once at the end of each action what that action did. Texts are UTF-8, as the round's; each piece
// of a sentence goes through a Wording, which puts the English (marked for lupdate in
// PlayerText::Context) into the player's language.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PhraseBoard.h"
#include "PlayerText.h"
#include "RoundListener.h"

class Round;

// A text of the rules in the player's language, in UTF-8.
using Wording = std::function<std::string(const PlayerText&)>;
// Has a screen reader say a text (UTF-8).
using Speech = std::function<void(const std::string&)>;

class RoundNarrator : public RoundListener {
public:
    // English, as the texts are written.
    static std::string InEnglish(const PlayerText& text);

    // Listens to `round` from now on and hands `speech` one text at the end of every action that
    // has something to say. `round` must outlive the narrator.
    RoundNarrator(Round& round, Speech speech, Wording wording = InEnglish);
    ~RoundNarrator() override;
    RoundNarrator(const RoundNarrator&) = delete;
    RoundNarrator& operator=(const RoundNarrator&) = delete;

    // RoundListener
    void StatusChanged(const PlayerText& text) override;
    void RoundStarted() override;
    void LetterFound(int index, const std::vector<int>& positions, std::int32_t points) override;
    void LetterMissed(int index, int misses) override;
    void LetterRefused(int index, bool roundOver) override;
    void SolveCancelled() override;
    void RoundEnded(const RoundEnd& end) override;
    void ActionDone() override;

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
    // The same, from the positions (1-based, in order) the letter was found at on `board`.
    static std::string FoundText(const PhraseBoard& board, const std::vector<int>& positions,
                                 const std::string& letter, const Wording& wording = InEnglish);

private:
    // What the action so far did, as far as the narrator words it.
    struct Heard {
        bool started = false;
        std::optional<int> letter;   // taken or refused
        bool refused = false;        // the letter was not taken
        bool overBefore = false;     // refused because the round was over
        std::vector<int> positions;  // where the letter was found
        int misses = 0;              // the miss the letter was, 0 when found
        bool cancelled = false;      // the solve was cancelled
        std::optional<RoundEnd> end; // won or lost
        std::vector<std::string> statuses;
    };

    std::string Narration() const;
    std::string NewRoundText() const;
    std::string LetterText() const;
    std::string EndText() const;
    std::string StatusesFrom(std::size_t first) const;

    std::string Say(const char* source, std::vector<std::string> values = {}) const;

    Round& round_;
    Speech speech_;
    Wording wording_;
    Heard heard_;
};
