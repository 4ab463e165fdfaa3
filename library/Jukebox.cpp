/*
 * Draws puzzles without repetition from a pool of numbers laid over the enabled categories at each
 * refill. ResetList snapshots each category as a Source holding its first pool number, and
 * GetNewPhrase draws a place and swaps the last place's number into it. NumberAt turns a place
 * into a number by way of the sparse map `moved_`, and ItemOf turns a number into a category and
 * phrase. `remaining_` starts at 0, so the first draw fills the pool.
 */
#include "Jukebox.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "CategoryLibrary.h"
#include "NumberedError.h"
#include "RandomSource.h"

Jukebox::Jukebox(const CategoryLibrary& categories, RandomSource& random)
    : categories_(categories), random_(random) {}

const std::string& Jukebox::Category() const {
    return category_;
}

const std::string& Jukebox::Phrase() const {
    return phrase_;
}

void Jukebox::GetNewPhrase() {
    if (remaining_ == 0) {
        ResetList();
    }
    // Checked before anything changes, so a throw leaves Category and Phrase as they were.
    if (remaining_ == 0) {
        throw NumberedError(ErrorNumber::NothingToDraw,
                            "There is no puzzle to draw: no category in play holds a puzzle.");
    }
    // NumberAt and the swap below rely on `place` being under `remaining_`.
    const std::uint64_t place = random_.Below(remaining_);
    const JukeboxItem drawn = ItemOf(NumberAt(place));
    // The last place's number takes the drawn one's place: each draw stays uniform over what is
    // left, and a cycle costs time in proportion to its length rather than its square.
    const std::uint64_t last = remaining_ - 1;
    // With 5 left and place 1 drawn, place 1 takes the number at place 4, and place 4 leaves the
    // pool.
    if (place != last) {
        moved_[place] = NumberAt(last);
    }
    // Erased even when `place == last`, so the map never holds places past the end.
    moved_.erase(last);
    --remaining_;
    category_ = drawn.Category();
    phrase_ = drawn.Phrase();
}

void Jukebox::ResetList() {
    sources_.clear();
    moved_.clear();
    remaining_ = 0;
    for (const auto& category : categories_) {
        if (!category->Enabled() || category->Count() <= 0) {
            continue;
        }
        // `first` is the count of numbers handed out so far. Categories of 3 and 2 puzzles get
        // firsts 0 and 3 and numbers 0..4.
        Source source{category->CategoryName(), category->PhraseSnapshot(), remaining_, {}};
        const PhraseList& phrases = *source.phrases;
        std::uint64_t count = phrases.Size();
        // The index list is built only when needed; otherwise a number's offset is the phrase
        // index itself.
        if (phrases.HasEmptyEntry()) {
            // An empty entry is no puzzle: a round on it would be won before it began.
            for (std::size_t i = 0; i < phrases.Size(); ++i) {
                if (!phrases[i].empty()) {
                    source.puzzles.push_back(i);
                }
            }
            count = source.puzzles.size();
        }
        // Skipping empty sources keeps each first strictly increasing, which ItemOf's search
        // needs.
        if (count == 0) {
            continue;
        }
        remaining_ += count;
        sources_.push_back(std::move(source));
    }
}

int Jukebox::PoolSize() const {
    return remaining_ > INT_MAX ? INT_MAX : static_cast<int>(remaining_);
}

JukeboxItem Jukebox::PoolItem(int position) const {
    // Positions are 1-based: position 1 is place 0.
    if (position < 1 || static_cast<std::uint64_t>(position) > remaining_) {
        throw NumberedError::OutOfRange();
    }
    return ItemOf(NumberAt(static_cast<std::uint64_t>(position - 1)));
}

std::uint64_t Jukebox::NumberAt(std::uint64_t place) const {
    const auto found = moved_.find(place);
    return found == moved_.end() ? place : found->second;
}

JukeboxItem Jukebox::ItemOf(std::uint64_t number) const {
    // The last source whose first number is not past `number`.
    const auto after = std::upper_bound(
        sources_.begin(), sources_.end(), number,
        [](std::uint64_t value, const Source& source) { return value < source.first; });
    // Valid only for numbers under the total, since the first source starts at 0. With firsts 0
    // and 3, number 4 falls in the second source with offset 1.
    const Source& source = *(after - 1);
    const std::uint64_t offset = number - source.first;
    const std::size_t index =
        source.puzzles.empty() ? static_cast<std::size_t>(offset) : source.puzzles[offset];
    JukeboxItem item;
    item.SetCategory(source.categoryName);
    item.SetPhrase(std::string((*source.phrases)[index]));
    return item;
}
