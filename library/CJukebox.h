// Draws puzzles at random from the enabled categories without repetition until every puzzle of the
// pool has come up once; then refills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CJukeboxItem.h"
#include "PhraseList.h"

class CCategories;
class RandomSource;

class CJukebox {
public:
    CJukebox(const CCategories& categories, RandomSource& random);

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
    CJukeboxItem PoolItem(int position) const;

private:
    // One category as it was at the refill. The pool refers into these instead of copying every
    // puzzle, which keeps a refill of a million puzzles cheap.
    struct Source {
        std::string categoryName;
        std::shared_ptr<const PhraseList> phrases;
    };
    // Eight bytes, as a refill writes one per puzzle; a category would need a file of more than
    // 8 GB to hold more puzzles than 32 bits count.
    struct Entry {
        std::uint32_t source;
        std::uint32_t phrase;
    };

    const CCategories& categories_;
    RandomSource& random_;
    std::string category_;
    std::string phrase_;
    std::vector<Source> sources_;
    std::vector<Entry> pool_;
};
