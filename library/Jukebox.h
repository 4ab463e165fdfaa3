// Draws puzzles at random from the enabled categories without repetition until every puzzle of the
// pool has come up once; then refills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "JukeboxItem.h"
#include "PhraseList.h"

class CategoryLibrary;
class RandomSource;

class Jukebox {
public:
    Jukebox(const CategoryLibrary& categories, RandomSource& random);

    const std::string& Category() const; // empty before the first draw
    const std::string& Phrase() const;   // empty before the first draw

    // Draws one entry and removes it from the pool, refilling the pool first when it is empty.
    // Every entry left is equally likely, however large the pool. Throws NumberedError
    // (ErrorNumber::NothingToDraw) when no enabled category holds a puzzle; Category and Phrase
    // then keep their previous values.
    void GetNewPhrase();

    // Empties the pool and fills it again from the enabled categories with puzzles. The pool keeps
    // the puzzles and names as they are now; later edits reach it at the next refill.
    void ResetList();

    // Entries not yet drawn in this cycle.
    int PoolSize() const;

    // The entry at `position` (1..PoolSize) of the pool; 9 when out of range. The order of the
    // pool is not part of the contract.
    JukeboxItem PoolItem(int position) const;

private:
    // One category as it was at the refill. The pool refers into these instead of copying every
    // puzzle, which keeps a refill of a million puzzles cheap.
    struct Source {
        std::string categoryName;
        std::shared_ptr<const PhraseList> phrases;
        std::uint64_t first; // the pool number of its first puzzle
        // The indexes of its puzzles when the list holds empty entries, which are no puzzles;
        // empty when every entry counts.
        std::vector<std::size_t> puzzles;
    };

    // The pool is the numbers 0 .. total-1 of the refill, each standing for one puzzle, shuffled
    // lazily: a draw swaps the drawn place with the last one, and only places whose number has
    // changed are stored. A refill so costs nothing per puzzle, and a cycle's memory grows with
    // the draws made, not with the size of the library.
    std::uint64_t NumberAt(std::uint64_t place) const;
    JukeboxItem ItemOf(std::uint64_t number) const;

    const CategoryLibrary& categories_;
    RandomSource& random_;
    std::string category_;
    std::string phrase_;
    std::vector<Source> sources_;
    std::uint64_t remaining_ = 0;
    std::unordered_map<std::uint64_t, std::uint64_t> moved_;
};
