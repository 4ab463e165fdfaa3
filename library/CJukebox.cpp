/*
 * Draws puzzles at random, without repetition, from the enabled categories that hold puzzles. Each
 * refill snapshots every such category into sources_ and fills pool_ with (source, phrase) index
 * pairs into those snapshots. GetNewPhrase refills when the pool is empty, picks an entry, copies
 * out its name and phrase, and removes it. PoolSize and PoolItem only read the pool. Entries index
 * sources_, so both are always cleared and rebuilt together.
 */
#include "CJukebox.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "CCategories.h"
#include "NumberedError.h"
#include "RandomSource.h"

CJukebox::CJukebox(const CCategories& categories, RandomSource& random)
    : categories_(categories), random_(random) {}

const std::string& CJukebox::Category() const {
    return category_;
}

const std::string& CJukebox::Phrase() const {
    return phrase_;
}

void CJukebox::GetNewPhrase() {
    if (pool_.empty()) {
        ResetList();
    }
    if (pool_.empty()) {
        throw NumberedError(ErrorNumber::NothingToDraw,
                            "There is no puzzle to draw: no category in play holds a puzzle.");
    }
    const auto i = static_cast<std::size_t>(random_.Below(pool_.size()));
    const Entry drawn = pool_[i];
    const Source& source = sources_[drawn.source];
    category_ = source.categoryName;
    phrase_ = (*source.phrases)[drawn.phrase];
    // The last entry takes the drawn one's place: each draw stays uniform over what is left, and a
    // cycle costs time in proportion to its length rather than its square.
    pool_[i] = pool_.back();
    pool_.pop_back();
}

void CJukebox::ResetList() {
    pool_.clear();
    sources_.clear();
    std::size_t total = 0;
    // The first pass only sizes the pool so it is reserved once; its skip rule matches the second
    // loop's.
    for (const auto& category : categories_) {
        total +=
            category->Enabled() && category->Count() > 0 ? category->PhraseSnapshot()->Size() : 0;
    }
    pool_.reserve(total);
    for (const auto& category : categories_) {
        // Count() is 0 when the first entry is empty, so such a category is left out even if later
        // entries hold puzzles.
        if (!category->Enabled() || category->Count() <= 0) {
            continue;
        }
        auto phrases = category->PhraseSnapshot();
        if (sources_.size() > UINT32_MAX) {
            break;
        }
        const auto source = static_cast<std::uint32_t>(sources_.size());
        // Cut to 32 bits so every phrase index fits Entry::phrase.
        const std::size_t size = std::min<std::size_t>(phrases->Size(), UINT32_MAX);
        for (std::uint32_t i = 0; i < size; ++i) {
            // An empty entry is no puzzle: a round on it would be won before it began.
            if (!(*phrases)[i].empty()) {
                pool_.push_back({source, i});
            }
        }
        sources_.push_back({category->CategoryName(), std::move(phrases)});
    }
}

int CJukebox::PoolSize() const {
    return pool_.size() > INT_MAX ? INT_MAX : static_cast<int>(pool_.size());
}

CJukeboxItem CJukebox::PoolItem(int position) const {
    if (position < 1 || static_cast<std::size_t>(position) > pool_.size()) {
        throw NumberedError::OutOfRange();
    }
    // Positions are 1-based: with three entries, position 3 reads pool_[2].
    const Entry& entry = pool_[static_cast<std::size_t>(position - 1)];
    CJukeboxItem item;
    item.SetCategory(sources_[entry.source].categoryName);
    item.SetPhrase(std::string((*sources_[entry.source].phrases)[entry.phrase]));
    return item;
}
