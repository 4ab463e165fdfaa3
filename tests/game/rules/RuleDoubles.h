// Test doubles for the window-free rules: a measurer with fixed metrics, a scripted phrase source
// and a view that remembers what the round last told each control (and the order of the calls and
// events that matter for ordering checks), with a solve dialog the test scripts.
#pragma once

#include <array>
#include <cctype>
#include <deque>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardFont.h"
#include "LetterKey.h"
#include "NumberedError.h"
#include "PhraseBoard.h"
#include "PhraseSource.h"
#include "Round.h"
#include "RoundView.h"
#include "TextMeasurer.h"

// W 15, H 24, a space 5 pixels wide, an apostrophe 5 (narrow, to see the centring).
class FixedMeasurer : public TextMeasurer {
public:
    explicit FixedMeasurer(double letterWidth = 15, double height = 24)
        : letterWidth_(letterWidth), height_(height) {}
    double TextWidth(std::string_view text) const override {
        double width = 0;
        for (char c : text) {
            width += (c == ' ' || c == '\'') ? 5 : letterWidth_;
        }
        return width;
    }
    double TextHeight(std::string_view) const override { return height_; }

private:
    double letterWidth_;
    double height_;
};

// Fixed metrics that can run out: while `failing`, every measurement throws std::bad_alloc, as a
// layout does when the memory for a phrase's arrays runs out.
class FailingMeasurer : public FixedMeasurer {
public:
    double TextWidth(std::string_view text) const override {
        Check();
        return FixedMeasurer::TextWidth(text);
    }
    double TextHeight(std::string_view text) const override {
        Check();
        return FixedMeasurer::TextHeight(text);
    }
    bool failing = false;

private:
    void Check() const {
        if (failing) {
            throw std::bad_alloc();
        }
    }
};

// A board font whose sizes have fixed metrics, given largest first.
class FixedFont : public BoardFont {
public:
    FixedFont(std::initializer_list<FixedMeasurer> sizes) : sizes_(sizes) {}
    int SizeCount() const override { return static_cast<int>(sizes_.size()); }
    const TextMeasurer& AtSize(int size) const override { return sizes_.at(size); }

private:
    std::vector<FixedMeasurer> sizes_;
};

// Hands out the queued pairs in order; with none left it throws as the jukebox does when it has
// nothing to draw, keeping the previous pair.
class ScriptedSource : public PhraseSource {
public:
    void Queue(std::string category, std::string phrase) {
        pairs_.emplace_back(std::move(category), std::move(phrase));
    }
    void GetNewPhrase() override {
        if (pairs_.empty()) {
            throw NumberedError(ErrorNumber::NothingToDraw, "No puzzle to draw");
        }
        category_ = pairs_.front().first;
        phrase_ = pairs_.front().second;
        pairs_.pop_front();
    }
    const std::string& Phrase() const override { return phrase_; }
    const std::string& Category() const override { return category_; }

private:
    std::deque<std::pair<std::string, std::string>> pairs_;
    std::string category_;
    std::string phrase_;
};

class FakeView : public RoundView {
public:
    std::string cash, thisRound, category, status, solveCaption, boardDescription;
    bool gameOver = false, newGameNotice = false, solveEnabled = false, gallows = true, rope = true,
         animation = false;
    std::array<bool, LetterCount> letterEnabled{};
    std::array<ColourValue, LetterCount> letterColour{};
    std::array<bool, kMissLimit> figure{};
    std::vector<BoardGlyph> surface; // everything drawn since the last ClearBoard
    std::vector<std::string> log;    // calls whose order matters
    int hitSounds = 0, missSounds = 0, solveDialogs = 0; // as the window would play and open
    std::function<std::optional<PhraseBoard>(const PhraseBoard&)> solveDialog;
    std::optional<PhraseBoard> solveAsked;             // until the dialog runs (PressSolve)
    std::function<void()> onShowGallows;               // lets a test make that step fail
    std::function<void(const RoundEnd&)> onRoundEnded; // e.g. pending events: F2

    int VisibleFigureParts() const {
        int count = 0;
        for (bool part : figure) {
            count += part ? 1 : 0;
        }
        return count;
    }
    int EnabledLetters() const {
        int count = 0;
        for (bool enabled : letterEnabled) {
            count += enabled ? 1 : 0;
        }
        return count;
    }

    void SetTotalScoreCaption(const std::string& text) override { cash = text; }
    void SetRoundScoreCaption(const std::string& text) override { thisRound = text; }
    void SetCategoryCaption(const std::string& text) override { category = text; }
    void StatusChanged(const PlayerText& text) override { status = text.English(); }
    void ShowGameOver(bool visible) override { gameOver = visible; }
    void ShowNewGameNotice(bool visible) override { newGameNotice = visible; }
    void SetLetterEnabled(int index, bool enabled) override {
        const bool someWereEnabled = EnabledLetters() > 0;
        letterEnabled.at(index) = enabled;
        if (someWereEnabled && EnabledLetters() == 0) {
            log.push_back("letters disabled");
        }
    }
    void SetLetterForeColour(int index, ColourValue colour) override {
        letterColour.at(index) = colour;
    }
    void SetSolveCaption(const PlayerText& text) override { solveCaption = text.English(); }
    void SetSolveEnabled(bool enabled) override { solveEnabled = enabled; }
    void ShowGallowsPicture(bool visible) override {
        if (onShowGallows) {
            onShowGallows();
        }
        gallows = visible;
    }
    void ShowRope(bool visible) override { rope = visible; }
    void ShowFigurePart(int part, bool visible) override { figure.at(part) = visible; }
    void StartWinAnimation() override { animation = true; }
    void StopWinAnimation() override { animation = false; }
    void ClearBoard() override {
        surface.clear();
        log.push_back("clear");
    }
    void DrawBoard(const PhraseBoard& board) override {
        const std::vector<BoardGlyph> glyphs = board.DrawPhrase(FixedMeasurer());
        surface.insert(surface.end(), glyphs.begin(), glyphs.end());
        log.push_back("draw");
    }
    void SetBoardDescription(const PlayerText& text) override { boardDescription = text.English(); }

    void RoundStarted() override { log.push_back("round started"); }
    void LetterFound(int, const std::vector<int>&, std::int32_t) override { ++hitSounds; }
    void LetterMissed(int, int) override { ++missSounds; }
    void SolveAsked(const PhraseBoard& board) override {
        ++solveDialogs;
        log.push_back("solve asked");
        solveAsked = board;
    }
    void RoundEnded(const RoundEnd& end) override {
        const char* outcomes[] = {"won", "lost", "given up"};
        log.push_back(std::string("round ") + outcomes[static_cast<int>(end.outcome)] +
                      (end.bySolving ? " by solving" : ""));
        if (onRoundEnded) {
            onRoundEnded(end);
        }
    }
};

// Presses the Solve button as the main window does: when the round asks for a solve, the view's
// scripted dialog answers it (no dialog cancels).
inline void PressSolve(Round& round, FakeView& view) {
    round.SolveClick();
    if (view.solveAsked) {
        const PhraseBoard board = *view.solveAsked;
        view.solveAsked.reset();
        round.AnswerSolve(view.solveDialog ? view.solveDialog(board) : std::nullopt);
    }
}

// A solve dialog that types `answers` into the hidden positions, left to right, in any letter case;
// positions past the last answer stay hidden.
inline std::function<std::optional<PhraseBoard>(const PhraseBoard&)>
TypingSolveDialog(std::string answers) {
    return [answers = std::move(answers)](const PhraseBoard& board) {
        PhraseBoard copy = board;
        std::size_t next = 0;
        for (int i = 1; i <= copy.PhraseLength() && next < answers.size(); ++i) {
            if (copy.IsHidden(i)) {
                const char typed = answers[next++];
                copy.SetShown(i, copy.Letter(i));
                copy.SetRed(i, LetterKey::IndexOf(static_cast<unsigned char>(typed)) !=
                                   LetterKey::IndexOf(copy.Character(i)));
            }
        }
        return std::optional<PhraseBoard>(copy);
    };
}
