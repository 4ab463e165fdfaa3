// The rules of one round and the scores: what New Game, a letter and the Solve button do. Runs
// without a window: it tells its RoundView what changed and every listener what happened
// (RoundListener), and does nothing else to the screen; the board's text metrics come through
// TextMeasurer, the phrases from a PhraseSource. The round lives as long as the main window;
// TotalScore is 0 only when it is created.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardFont.h"
#include "MissLimit.h"
#include "PhraseBoard.h"
#include "PlayRecord.h"
#include "PlayerText.h"

class PhraseSource;
class RoundListener;
class RoundView;
class TextMeasurer;

// Where a round stands. The Solve button's role and caption follow it: it solves while the round
// is played and starts a new round in every other phase.
enum class RoundPhase {
    NothingToPlay, // no phrase could be drawn or laid out (also before the first round)
    Playing,
    Won,
    Lost,
};

class Round {
public:
    static constexpr int LetterPoints = 50; // per position of a found consonant
    static constexpr int MissPenalty = 100; // per missed consonant
    static constexpr int SolveBonus = 200;  // completing the phrase; also the stake per letter
    static constexpr int LossPenalty = 200; // at the last miss (kMissLimit)
    static constexpr int StakePerLetter = 200;

    static constexpr const char* NewGameCaption = QT_TRANSLATE_NOOP("Round", "New Game {F2}");

    // Lays phrases out by the line-breaking rule alone, at the one size `measurer` measures, with
    // no edges. All three must outlive the round.
    Round(PhraseSource& source, RoundView& view, const TextMeasurer& measurer);
    // Lays phrases out within `area`, at the largest size of `font` at which they fit. All three
    // must outlive the round.
    Round(PhraseSource& source, RoundView& view, const BoardFont& font, BoardArea area);

    // `listener` hears every event after the view, until removed; it must be removed before it
    // is destroyed if the round lives on.
    void AddListener(RoundListener& listener);
    void RemoveListener(RoundListener& listener);

    // Shows the scores and an empty status line, as at program start. Call once before the first
    // NewGame.
    void ShowInitialState();

    // New Game (the menu item, F2, and the Solve button in its New Game role): abandons the
    // current round without points and starts a new one. A round given up once a letter was taken
    // ends as given up.
    void NewGame();

    // A letter taken, index 0 ("A") .. 25 ("Z"), by its button or its key. A letter tried before,
    // or any letter once the round is over, is refused; an index out of range is ignored.
    void LetterClick(int index);

    // The Solve button: starts a new round when the round is over, else asks for a solve
    // (RoundListener::SolveAsked), or judges the board at once when nothing is left hidden.
    // Ignored while the button is disabled.
    void SolveClick();
    // The answer to the solve asked for: nullopt when the player cancelled (the round then goes
    // on untouched), otherwise the board as the player left it, its Shown and Red holding the
    // answers. Ignored when no solve is asked for.
    void AnswerSolve(const std::optional<PhraseBoard>& answered);

    // The counters, signed 32-bit; every change of points goes to both.
    std::int32_t TotalScore() const { return totalScore_; }
    std::int32_t RoundScore() const { return roundScore_; }
    bool SolveCancelled() const { return solveCancelled_; }

    // 200 per hidden letter.
    std::int32_t Stake() const;

    const PhraseBoard& Board() const { return board_; }
    const std::string& CurrentPhrase() const { return currentPhrase_; }
    const std::string& CurrentCategory() const { return currentCategory_; }
    int Misses() const { return misses_; }
    RoundPhase Phase() const { return phase_; }

    // What the round last told the view about the letter buttons and the Solve button.
    bool LetterEnabled(int index) const;
    const std::string& SolveCaption() const { return solveCaption_; }
    bool SolveEnabled() const { return solveEnabled_; }
    // True unless a round is being played: the Solve button is in its New Game role.
    bool RoundOver() const { return phase_ != RoundPhase::Playing; }

    // Status line shown when the jukebox has nothing to draw.
    static PlayerText NothingToPlayStatus();
    // Status line shown when the jukebox has nothing new to draw and the round plays the last
    // phrase drawn again.
    static PlayerText PlayedAgainStatus();
    // Status line shown when the phrase drawn is too big to lay out in the memory there is.
    static PlayerText TooBigToPlayStatus();
    // Status line shown when a step of starting the round failed for `reason`.
    static PlayerText StartFailedStatus(const std::string& reason);

private:
    void AddPoints(std::int64_t points);
    void ShowScores();
    void ShowRoundScore();
    void SetStatus(const PlayerText& text);
    void EnterPhase(RoundPhase phase);
    // The stake while the round is played, else the New Game caption.
    void ShowSolveCaption();
    void SetSolveEnabled(bool enabled);
    void OpenLetter(int index);
    void UseLetter(int index);
    void DisableAllLetters();
    void DrawPhrase();
    void DescribeBoard();
    bool AddFigurePart();
    void TakeLetter(int index);
    void ShowWin();
    void ShowLoss();
    void LoseByMisses();
    void WinByLetter();
    void JudgeSolve(std::int32_t stake);
    bool DrawPair();
    bool LayOut();
    void RunStep(const std::function<void()>& step);
    void TellRoundEnded(PlayRecord::Outcome outcome, bool bySolving);
    // Tells `event` to the view, then to every listener.
    template <typename Event> void Tell(const Event& event);
    bool LetterTaken() const;

    PhraseSource& source_;
    RoundView& view_;
    std::unique_ptr<SingleSizeFont> designFont_; // the font when the round was given a measurer
    const BoardFont& font_;
    BoardArea area_;

    PhraseBoard board_;
    std::string currentPhrase_;
    std::string currentCategory_;
    std::int32_t totalScore_ = 0;
    std::int32_t roundScore_ = 0;
    bool solveCancelled_ = false;
    int misses_ = 0;
    RoundPhase phase_ = RoundPhase::NothingToPlay;
    std::optional<std::string> startFailure_; // why a step of the round's start failed
    std::array<bool, 26> letterEnabled_{};
    std::string solveCaption_;
    bool solveEnabled_ = false;
    bool solveAsked_ = false;
    std::vector<RoundListener*> listeners_;
};
