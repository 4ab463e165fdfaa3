#include "PhraseList.h"

#include <algorithm>

PhraseList::Builder::Builder(std::string buffer, std::size_t expected)
    : list_(std::make_shared<PhraseList>()) {
    list_->buffer_ = std::move(buffer);
    list_->offsets_.reserve(expected);
    list_->bases_.reserve(expected / kBlock + 1);
    pending_.reserve(kBlock);
}

void PhraseList::Builder::Flush() {
    if (pending_.empty()) {
        return;
    }
    PhraseList& list = *list_;
    const std::size_t base = pending_.front();
    if (pending_.back() - base <= UINT16_MAX) {
        list.bases_.push_back(base);
        for (const std::size_t start : pending_) {
            list.offsets_.push_back(static_cast<std::uint16_t>(start - base));
        }
    } else {
        list.bases_.push_back(kWide | list.wide_.size());
        list.wide_.insert(list.wide_.end(), pending_.begin(), pending_.end());
        list.wide_.resize(list.wide_.size() + kBlock - pending_.size());
        list.offsets_.resize(list.offsets_.size() + pending_.size());
    }
    pending_.clear();
}

void PhraseList::Builder::DropLast() {
    pending_.pop_back();
    --count_;
}

std::shared_ptr<const PhraseList> PhraseList::Builder::Finish() {
    Flush();
    list_->count_ = count_;
    return std::move(list_);
}

std::shared_ptr<const PhraseList> PhraseList::FromStrings(const std::vector<std::string>& phrases) {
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
