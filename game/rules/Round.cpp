/*
 * Runs one round of the letter-guessing game and keeps the total score across rounds. NewGame
 * draws a phrase from the PhraseSource, lays it out on the PhraseBoard and resets the view; after
 * that, LetterClick, or SolveClick followed by AnswerSolve, moves the round to Won or Lost. Every
 * change goes to the RoundView, and events go through Tell to the view first and then to each
 * added listener. totalScore_ carries over between rounds, while NewGame resets roundScore_,
 * misses_ and the letter states. NewGame, LetterClick and every solve click or answer that is
 * acted on end by telling listeners ActionDone.
 */
#include "Round.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "PhraseSource.h"
#include "RoundListener.h"
#include "RoundView.h"
#include "TextMeasurer.h"

namespace {

// Index 0 gives "A" and 2 gives "C"; TakeLetter only passes indexes LetterClick has already
// range-checked.
std::string LetterOf(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

// A leading space, then the value in decimal. Built by appending: GCC 12 warns falsely (-Wrestrict)
// on " " + std::to_string(...).
std::string ScoreCaption(std::int32_t value) {
    std::string caption(1, ' ');
    caption += std::to_string(value);
    return caption;
}

} // namespace

// Makes a SingleSizeFont from `measurer` and keeps it alive in designFont_ for font_ to lay out
// with.
Round::Round(PhraseSource& source, RoundView& view, const TextMeasurer& measurer)
    : source_(source), view_(view), designFont_(std::make_unique<SingleSizeFont>(measurer)),
      font_(*designFont_) {}

Round::Round(PhraseSource& source, RoundView& view, const BoardFont& font, BoardArea area)
    : source_(source), view_(view), font_(font), area_(area) {}

PlayerText Round::NothingToPlayStatus() {
    return {QT_TRANSLATE_NOOP("Round", "No puzzles to play. Add puzzles or turn on a category in "
                                       "the Categories menu.")};
}

PlayerText Round::PlayedAgainStatus() {
    return {QT_TRANSLATE_NOOP("Round", "No other puzzle to play: this is the last one again. Add "
                                       "puzzles or turn on a category in the Categories menu.")};
}

PlayerText Round::TooBigToPlayStatus() {
    return {QT_TRANSLATE_NOOP("Round", "This puzzle is too long to show. Press F2 or Enter to "
                                       "draw another.")};
}

PlayerText Round::StartFailedStatus(const std::string& reason) {
    return {QT_TRANSLATE_NOOP("Round", "Part of this round could not be set up (%1). Press F2 to "
                                       "start another."),
            std::nullopt,
            {reason}};
}

void Round::AddListener(RoundListener& listener) {
    listeners_.push_back(&listener);
}

void Round::RemoveListener(RoundListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
}

// The view is told before any listener, and listeners in the order they were added.
template <typename Event> void Round::Tell(const Event& event) {
    event(static_cast<RoundListener&>(view_));
    for (RoundListener* listener : listeners_) {
        event(*listener);
    }
}

void Round::ShowInitialState() {
    SetStatus({});
    ShowScores();
}

// StakePerLetter per hidden letter, so 12 hidden letters stake 12 × StakePerLetter; the product is
// computed in 64 bits and capped at the 32-bit maximum.
std::int32_t Round::Stake() const {
    const std::int64_t stake =
        static_cast<std::int64_t>(StakePerLetter) * board_.CountHiddenLetters();
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(stake, std::numeric_limits<std::int32_t>::max()));
}

bool Round::LetterEnabled(int index) const {
    return index >= 0 && index < RoundView::LetterCount && letterEnabled_[index];
}

// Points beyond the 32-bit range stop at its ends instead of wrapping round to the other sign.
void Round::AddPoints(std::int64_t points) {
    // A total of INT32_MAX - 5 plus 10 stays at INT32_MAX, and the round score is clamped the same
    // way on its own.
    const auto clamp = [](std::int64_t value) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    totalScore_ = clamp(totalScore_ + points);
    roundScore_ = clamp(roundScore_ + points);
}

void Round::ShowScores() {
    view_.SetTotalScoreCaption(ScoreCaption(totalScore_));
    ShowRoundScore();
}

void Round::ShowRoundScore() {
    view_.SetRoundScoreCaption(ScoreCaption(roundScore_));
}

void Round::SetStatus(const PlayerText& text) {
    Tell([&](RoundListener& listener) { listener.StatusChanged(text); });
}

void Round::EnterPhase(RoundPhase phase) {
    phase_ = phase;
    ShowSolveCaption();
}

void Round::ShowSolveCaption() {
    const PlayerText caption =
        phase_ == RoundPhase::Playing
            ? PlayerText{QT_TRANSLATE_NOOP("Round", "&Solve puzzle now for %1 points"),
                         std::nullopt,
                         {std::to_string(Stake())}}
            : PlayerText{NewGameCaption};
    // solveCaption_ keeps the English text, while the view gets the PlayerText to translate.
    solveCaption_ = caption.English();
    view_.SetSolveCaption(caption);
}

void Round::SetSolveEnabled(bool enabled) {
    solveEnabled_ = enabled;
    view_.SetSolveEnabled(enabled);
}

void Round::OpenLetter(int index) {
    // letterEnabled_ is set as well as the view, because LetterEnabled and LetterTaken read the
    // array, not the view.
    letterEnabled_[index] = true;
    view_.SetLetterEnabled(index, true);
    view_.SetLetterForeColour(index, Colours::Red);
}

void Round::UseLetter(int index) {
    view_.SetLetterForeColour(index, Colours::GreyText);
    letterEnabled_[index] = false;
    view_.SetLetterEnabled(index, false);
}

void Round::DisableAllLetters() {
    for (int index = 0; index < RoundView::LetterCount; ++index) {
        letterEnabled_[index] = false;
        view_.SetLetterEnabled(index, false);
    }
}

void Round::DrawPhrase() {
    view_.DrawBoard(board_);
    DescribeBoard();
}

void Round::DescribeBoard() {
    view_.SetBoardDescription(board_.SpokenState(currentCategory_, misses_));
}

bool Round::AddFigurePart() {
    // The part is shown before misses_ is counted, so the first miss shows part 0; the round is
    // lost when misses_ reaches kMissLimit.
    view_.ShowFigurePart(misses_, true);
    ++misses_;
    return misses_ == kMissLimit;
}

void Round::ShowWin() {
    view_.ShowGallowsPicture(false);
    EnterPhase(RoundPhase::Won);
    view_.ShowRope(false);
    for (int part = 0; part < kMissLimit; ++part) {
        view_.ShowFigurePart(part, false);
    }
    view_.StartWinAnimation();
    view_.ShowNewGameNotice(true);
    DisableAllLetters();
}

void Round::ShowLoss() {
    view_.ShowGameOver(true);
    view_.ShowNewGameNotice(true);
}

void Round::RunStep(const std::function<void()>& step) {
    // Starting a round never stops half-way: a step that fails is skipped, and the first failure
    // is reported once the round has started.
    try {
        step();
    } catch (const std::exception& error) {
        if (!startFailure_) {
            startFailure_ = error.what();
        }
    }
}

// Returns false when the jukebox had nothing new to draw. The round then plays what the jukebox
// still reports: the last phrase drawn and its category, or nothing before the first draw.
bool Round::DrawPair() {
    bool drawn = true;
    try {
        source_.GetNewPhrase();
    } catch (const std::exception&) {
        drawn = false;
    }
    // Read even after a failed draw, so the round keeps whatever the source still reports.
    currentPhrase_ = source_.Phrase();
    currentCategory_ = source_.Category();
    return drawn;
}

// Returns false when the phrase could not be laid out (its arrays did not fit in memory). The
// board is then emptied and the phrase dropped, so that the round never plays the old board under
// the new phrase's category, nor a board half laid out.
bool Round::LayOut() {
    try {
        board_.LayoutPhrase(currentPhrase_, font_, area_);
        return true;
    } catch (const std::exception&) {
    }
    currentPhrase_.clear();
    currentCategory_.clear();
    board_ = PhraseBoard();
    // NewGame has already shown the drawn category before layout, so the caption is emptied here
    // too.
    RunStep([&] { view_.SetCategoryCaption(currentCategory_); });
    return false;
}

void Round::NewGame() {
    // A round left half-way counts as given up only when a category is set and at least one letter
    // has been taken.
    if (!RoundOver() && !currentCategory_.empty() && LetterTaken()) {
        TellRoundEnded(PlayRecord::Outcome::GivenUp, false);
    }
    // Forgets the last start's failure; clearing solveAsked_ makes AnswerSolve ignore an answer
    // from the previous round's dialog.
    startFailure_.reset();
    solveAsked_ = false;
    // Set directly rather than through EnterPhase, so the Solve caption is shown only further
    // down, once the new phrase and its stake are known.
    phase_ = RoundPhase::Playing;
    RunStep([&] { view_.StopWinAnimation(); });
    RunStep([&] { view_.ShowRope(true); });
    RunStep([&] {
        roundScore_ = 0;
        ShowRoundScore();
    });
    RunStep([&] { view_.ShowGallowsPicture(true); });
    RunStep([&] {
        view_.ShowGameOver(false);
        view_.ShowNewGameNotice(false);
    });
    RunStep([&] { SetStatus({}); });
    for (int index = 0; index < RoundView::LetterCount; ++index) {
        // `index` is captured by reference, but RunStep runs the lambda at once, so each call sees
        // its own value.
        RunStep([&] { OpenLetter(index); });
    }
    RunStep([&] { view_.ClearBoard(); });
    RunStep([&] {
        misses_ = 0;
        for (int part = 0; part < kMissLimit; ++part) {
            view_.ShowFigurePart(part, false);
        }
    });
    bool drawn = false;
    RunStep([&] {
        drawn = DrawPair();
        view_.SetCategoryCaption(currentCategory_);
    });
    // Not wrapped in RunStep: LayOut catches its own failure and reports it through its return
    // value.
    const bool laidOut = LayOut();
    RunStep([&] { DrawPhrase(); });
    RunStep([&] { ShowSolveCaption(); });
    // The round cannot be played when layout failed, or when no draw has ever succeeded and there
    // is no phrase; a phrase drawn again is still played, with a note.
    if (!laidOut || (!drawn && currentPhrase_.empty())) {
        // Nothing to play: no letter can be taken, and the Solve button (Enter) tries again once
        // the player has mended the categories.
        RunStep([&] {
            DisableAllLetters();
            EnterPhase(RoundPhase::NothingToPlay);
            SetStatus(laidOut ? NothingToPlayStatus() : TooBigToPlayStatus());
        });
    } else if (!drawn) {
        RunStep([&] { SetStatus(PlayedAgainStatus()); });
    }
    RunStep([&] { SetSolveEnabled(true); });
    RunStep([&] { Tell([](RoundListener& listener) { listener.RoundStarted(); }); });
    if (startFailure_) {
        // The round is played as far as it was set up; the player learns why it may look wrong.
        try {
            SetStatus(StartFailedStatus(*startFailure_));
        } catch (const std::exception&) {
            // The status line itself failed: there is nowhere left to tell the player.
        }
    }
    Tell([](RoundListener& listener) { listener.ActionDone(); });
}

void Round::LetterClick(int index) {
    if (index < 0 || index >= RoundView::LetterCount) {
        return;
    }
    // A disabled letter, taken or with the round over, is refused, and `over` tells listeners
    // which of the two it was.
    if (LetterEnabled(index)) {
        TakeLetter(index);
    } else {
        const bool over = RoundOver();
        Tell([&](RoundListener& listener) { listener.LetterRefused(index, over); });
    }
    Tell([](RoundListener& listener) { listener.ActionDone(); });
}

void Round::TakeLetter(int index) {
    const std::string letter = LetterOf(index);
    // Vowels are revealed like consonants but earn nothing and carry no miss penalty, although a
    // missed vowel still adds a figure part.
    const bool isVowel =
        letter == "A" || letter == "E" || letter == "I" || letter == "O" || letter == "U";
    const RevealResult reveal = board_.RevealLetter(letter);
    // Three consonants found earn 3 × LetterPoints, and the status line shows the same product.
    const std::int64_t points =
        isVowel ? 0 : static_cast<std::int64_t>(LetterPoints) * reveal.count;
    AddPoints(points);
    if (reveal.found) {
        Tell([&](RoundListener& listener) {
            listener.LetterFound(index, reveal.positions, static_cast<std::int32_t>(points));
        });
        DrawPhrase();
    }
    if (isVowel) {
        SetStatus({QT_TRANSLATE_NOOP("Round", "No money received for vowels.")});
    } else if (reveal.count > 0) {
        SetStatus({QT_TRANSLATE_N_NOOP("Round", "%n Letters found! You get %1 points."),
                   reveal.count,
                   {std::to_string(static_cast<std::int64_t>(LetterPoints) * reveal.count)}});
    }
    ShowSolveCaption();
    // The loss is handled before the letter is greyed, since LoseByMisses disables every letter
    // itself.
    if (!reveal.found) {
        const bool lost = AddFigurePart();
        Tell([&](RoundListener& listener) { listener.LetterMissed(index, misses_); });
        if (!isVowel) {
            AddPoints(-MissPenalty);
            SetStatus({QT_TRANSLATE_NOOP("Round", "Letter not found. -%1 points"),
                       std::nullopt,
                       {std::to_string(MissPenalty)}});
            ShowScores();
        }
        DescribeBoard();
        if (lost) {
            LoseByMisses();
            return;
        }
    }
    // A letter that completes the phrase is not greyed by UseLetter; ShowWin disables every letter
    // instead.
    ShowScores();
    if (board_.AllFound()) {
        WinByLetter();
    } else {
        UseLetter(index);
    }
}

void Round::TellRoundEnded(PlayRecord::Outcome outcome, bool bySolving) {
    // The scores are captured after any bonus or penalty for this round has been added.
    const RoundEnd end{.outcome = outcome,
                       .bySolving = bySolving,
                       .category = currentCategory_,
                       .answer = currentPhrase_,
                       .roundScore = roundScore_,
                       .totalScore = totalScore_};
    Tell([&](RoundListener& listener) { listener.RoundEnded(end); });
}

// True once any letter is disabled; NewGame opens every letter, so a fresh round reads false.
bool Round::LetterTaken() const {
    for (const bool enabled : letterEnabled_) {
        if (!enabled) {
            return true;
        }
    }
    return false;
}

void Round::WinByLetter() {
    // The bonus is added before ShowScores, so the total shown includes it.
    AddPoints(SolveBonus);
    SetStatus({QT_TRANSLATE_NOOP(
        "Round", "Way to GO! You get an extra 200 points for solving the puzzle!")});
    ShowScores();
    ShowWin();
    TellRoundEnded(PlayRecord::Outcome::Won, false);
}

void Round::LoseByMisses() {
    DisableAllLetters();
    board_.RevealMissedInRed(1, PhraseBoard::MarkSpaces::Too);
    DrawPhrase();
    AddPoints(-LossPenalty);
    ShowScores();
    EnterPhase(RoundPhase::Lost);
    ShowLoss();
    // Last: a listener that lets pending events run now (F2, Enter on the Solve button) starts
    // the next round only once this loss is complete.
    TellRoundEnded(PlayRecord::Outcome::Lost, false);
}

void Round::SolveClick() {
    if (!solveEnabled_) {
        return;
    }
    if (RoundOver()) {
        NewGame();
        return;
    }
    if (board_.CountHiddenLetters() == 0) {
        // Nothing is left to type: the attempt is complete as it stands.
        JudgeSolve(Stake());
    } else {
        // Solve stays disabled while the dialog is open, so a second click cannot ask twice;
        // AnswerSolve enables it again.
        SetSolveEnabled(false);
        solveCancelled_ = false;
        solveAsked_ = true;
        Tell([&](RoundListener& listener) { listener.SolveAsked(board_); });
    }
    Tell([](RoundListener& listener) { listener.ActionDone(); });
}

void Round::AnswerSolve(const std::optional<PhraseBoard>& answered) {
    if (!solveAsked_) {
        return;
    }
    solveAsked_ = false;
    // An answer whose phrase length differs from the board's is treated like a cancel.
    solveCancelled_ = !answered.has_value() || answered->PhraseLength() != board_.PhraseLength();
    if (solveCancelled_) {
        SetSolveEnabled(true);
        Tell([](RoundListener& listener) { listener.SolveCancelled(); });
    } else {
        // The stake is taken before the answer's letters are shown, because Stake counts hidden
        // letters and showing them could lower it.
        const std::int32_t stake = Stake();
        board_.SetPhraseLettersRed(answered->PhraseLettersRed());
        board_.SetPhraseLettersShown(answered->PhraseLettersShown());
        // A letter left unanswered was not solved: it counts as wrong.
        board_.RevealMissedInRed(1);
        JudgeSolve(stake);
    }
    Tell([](RoundListener& listener) { listener.ActionDone(); });
}

void Round::JudgeSolve(std::int32_t stake) {
    DrawPhrase();
    // Every letter is marked found, and the attempt fails if any position, counted from 1, is red.
    board_.SetAllFound(true);
    bool failed = false;
    for (int i = 1; i <= board_.PhraseLength() && !failed; ++i) {
        failed = board_.Red(i);
    }
    SetSolveEnabled(true);
    EnterPhase(failed ? RoundPhase::Lost : RoundPhase::Won);
    if (failed) {
        // A failed solve costs the stake: a stake of 120 takes a total of 500 down to 380.
        AddPoints(-static_cast<std::int64_t>(stake));
        SetStatus({QT_TRANSLATE_NOOP("Round", "Unable to complete the Puzzle -%1 points."),
                   std::nullopt,
                   {std::to_string(stake)}});
        ShowScores();
        ShowLoss();
        DisableAllLetters();
        TellRoundEnded(PlayRecord::Outcome::Lost, true);
    } else {
        // A correct solve earns the stake plus SolveBonus in one step, so the clamp applies to
        // their sum.
        AddPoints(static_cast<std::int64_t>(stake) + SolveBonus);
        SetStatus({QT_TRANSLATE_NOOP("Round", "Way to GO! You get %1 points and an extra 200 "
                                              "points for solving the puzzle!"),
                   std::nullopt,
                   {std::to_string(stake)}});
        ShowScores();
        ShowWin();
        TellRoundEnded(PlayRecord::Outcome::Won, true);
    }
}
