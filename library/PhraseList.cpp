#include "PhraseList.h"

PhraseList::PhraseList(std::string buffer, std::vector<Span> spans)
    : buffer_(std::move(buffer)), spans_(std::move(spans)) {}

std::shared_ptr<const PhraseList> PhraseList::FromStrings(const std::vector<std::string>& phrases) {
    std::size_t total = 0;
    for (const auto& phrase : phrases) {
        total += phrase.size();
    }
    std::string buffer;
    buffer.reserve(total);
    std::vector<Span> spans;
    spans.reserve(phrases.size());
    for (const auto& phrase : phrases) {
        spans.push_back({buffer.size(), phrase.size()});
        buffer += phrase;
    }
    return std::make_shared<const PhraseList>(std::move(buffer), std::move(spans));
}

std::vector<std::string> PhraseList::ToStrings() const {
    std::vector<std::string> out;
    out.reserve(spans_.size());
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        out.emplace_back((*this)[i]);
    }
    return out;
}
