// Draws puzzles at random from the enabled categories without repetition until every puzzle of the
// pool has come up once; then refills.
#pragma once

#include <string>

class CCategories;
class RandomSource;

class CJukebox {
public:
    CJukebox(const CCategories& categories, RandomSource& random);

    const std::string& Category() const; // empty before the first draw
    const std::string& Phrase() const;   // empty before the first draw

    // Draws one entry and removes it from the pool, refilling the pool first when it is empty.
    // Throws NumberedError (ErrorNumber::NothingToDraw) when no enabled category holds a puzzle;
    // Category and Phrase then keep their previous values.
    void GetNewPhrase();

    // Empties the pool and fills it again from the enabled categories with puzzles.
    void ResetList();

    // Entries not yet drawn in this cycle.
    int PoolSize() const;
};
