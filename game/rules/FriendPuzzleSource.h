// A round's phrase source that can play, once, a puzzle one player typed for another: the next
// draw after PlayNext hands out that puzzle, and every draw after it comes from the library
// source again. The puzzle is kept here only, and playing it takes nothing from the library's
// cycle. Holds a reference only: `library` must outlive this object.
#pragma once

#include <optional>
#include <string>

#include "PhraseSource.h"

class FriendPuzzleSource : public PhraseSource {
public:
    explicit FriendPuzzleSource(PhraseSource& library) : library_(library) {}

    // The next GetNewPhrase hands out `phrase` under `category` (UTF-8, as the round's texts).
    void PlayNext(std::string phrase, std::string category);

    // The waiting puzzle, else a draw from the library. When the library has nothing to draw it
    // throws as the library does, and Phrase and Category keep their previous values.
    void GetNewPhrase() override;
    const std::string& Phrase() const override;
    const std::string& Category() const override;

private:
    struct Puzzle {
        std::string phrase;
        std::string category;
    };

    PhraseSource& library_;
    std::optional<Puzzle> waiting_;
    std::optional<Puzzle> playing_; // the friend's puzzle while it is the current one
};
