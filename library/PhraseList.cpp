/*
 * Builds PhraseLists. Builder writes each start into `offsets_` and `bases_`, or into `wide_` for
 * a block too long for 16-bit offsets, and Finish cuts and trims the vectors. FromStrings joins
 * the strings into one buffer with a CR after each and feeds the starts to a Builder. When any
 * string holds a CR, it keeps them as separate strings instead. ToStrings copies every entry out.
 */
#include "PhraseList.h"

#include <algorithm>

namespace {

// Gives back spare room only when it is a good part of the whole: the copy costs time.
template <typename Container> void TrimIfWasteful(Container& container) {
    // With 800 entries in room for 1000, the 200 spare exceed 100, so the vector shrinks.
    if (container.capacity() - container.size() > container.size() / 8) {
        container.shrink_to_fit();
    }
}

} // namespace

PhraseList::Builder::Builder(std::string buffer, std::size_t expected)
    : list_(std::make_shared<PhraseList>()) {
    list_->buffer_ = std::move(buffer);
    // Sized up front because Add writes `offsets_[count_]` by index; Finish cuts it to the real
    // count.
    list_->offsets_.resize(expected);
    list_->bases_.reserve(expected / kBlock + 1);
}

void PhraseList::Builder::AddWide(std::size_t offset) {
    PhraseList& list = *list_;
    std::uint64_t& base = list.bases_.back();
    if ((base & kWide) == 0) {
        // The block's starts so far move into a run of full starts of their own.
        const std::size_t first = count_ - count_ % kBlock;
        const std::size_t at = list.wide_.size();
        list.wide_.resize(at + kBlock);
        for (std::size_t i = first; i < count_; ++i) {
            list.wide_[at + i - first] = base_ + list.offsets_[i];
        }
        // The base now holds the flag and the run's index in place of the full start, so every
        // later Add in this block comes here.
        base = kWide | at;
    }
    list.wide_[(base & ~kWide) + count_ % kBlock] = offset;
}

void PhraseList::Builder::DropLast() {
    --count_;
    // The dropped puzzle opened its block, so the block's base and any wide run go with it.
    if (count_ % kBlock == 0) {
        const std::uint64_t base = list_->bases_.back();
        list_->bases_.pop_back();
        if ((base & kWide) != 0) {
            list_->wide_.resize(base & ~kWide);
        }
    }
}

std::shared_ptr<const PhraseList> PhraseList::Builder::Finish() {
    list_->count_ = count_;
    list_->offsets_.resize(count_);
    TrimIfWasteful(list_->offsets_);
    TrimIfWasteful(list_->bases_);
    return std::move(list_);
}

std::shared_ptr<const PhraseList> PhraseList::FromStrings(const std::vector<std::string>& phrases) {
    // A CR inside a string would cut it short in the shared buffer, where a CR ends each puzzle.
    const bool holdsCr = std::any_of(phrases.begin(), phrases.end(), [](const std::string& p) {
        return p.find('\r') != std::string::npos;
    });
    if (holdsCr) {
        auto list = std::make_shared<PhraseList>();
        list->plain_ = phrases;
        list->count_ = phrases.size();
        list->hasEmpty_ = std::any_of(phrases.begin(), phrases.end(),
                                      [](const std::string& p) { return p.empty(); });
        return list;
    }
    // One CR after each puzzle, as in a file, so that each runs to its CR.
    std::size_t total = 0;
    for (const auto& phrase : phrases) {
        total += phrase.size() + 1;
    }
    std::string buffer;
    buffer.reserve(total);
    std::vector<std::size_t> starts;
    starts.reserve(phrases.size());
    bool hasEmpty = false;
    for (const auto& phrase : phrases) {
        starts.push_back(buffer.size());
        buffer += phrase;
        buffer += '\r';
        hasEmpty = hasEmpty || phrase.empty();
    }
    Builder builder(std::move(buffer), phrases.size());
    for (const std::size_t start : starts) {
        builder.Add(start);
    }
    builder.list_->hasEmpty_ = hasEmpty;
    return builder.Finish();
}

std::vector<std::string> PhraseList::ToStrings() const {
    std::vector<std::string> out;
    out.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        out.emplace_back((*this)[i]);
    }
    return out;
}
