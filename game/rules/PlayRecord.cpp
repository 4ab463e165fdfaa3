/*
 * Keeps the player's totals (rounds played, won, lost, solved, the current and longest winning
 * streak, the best run total) and per-category rounds and wins. CountRound updates them after each
 * round; ToText writes them as one "key value" line each after a fixed header; FromText reads that
 * format back strictly, rejecting the whole text on any malformed, unknown, duplicate or missing
 * line or on totals that contradict each other.
 */
#include "PlayRecord.h"

#include <charconv>
#include <set>
#include <vector>

#include "AnsiText.h"
#include "EscapedText.h"

namespace {

// FromText rejects any text whose first line is not exactly this.
constexpr std::string_view FirstLine = "gallowby-record 1";

// Saturates: a count already at UINT64_MAX stays there instead of wrapping to 0.
PlayRecord::Count Plus1(PlayRecord::Count count) {
    return count == UINT64_MAX ? count : count + 1;
}

// A plain decimal, all of `text`: no sign unless signed, no spaces, no leading '+', in range.
template <typename Number> std::optional<Number> ParseNumber(std::string_view text) {
    // from_chars accepts a leading '-' for signed types but never '+', so '+' is refused here to
    // keep both cases strict. Leading zeros pass ("007" is 7); a value out of range or trailing
    // text such as "12 " fails.
    Number value{};
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The lines of `text`, each ended by '\n'; nullopt when the last one is not (a cut-off file).
std::optional<std::vector<std::string_view>> SplitLines(std::string_view text) {
    // With the text ending in '\n', every find below succeeds; blank lines become empty views:
    // "a\n\nb\n" gives "a", "", "b".
    if (text.empty() || text.back() != '\n') {
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Splits off the text up to the first space; nullopt when there is no space.
std::optional<std::string_view> TakeWord(std::string_view& line) {
    // "played 3" yields "played" and leaves "3"; a line with no space, such as "played", yields
    // nullopt.
    const auto space = line.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const auto word = line.substr(0, space);
    line.remove_prefix(space + 1);
    return word;
}

// "rounds wins name" of a category line.
std::optional<std::pair<std::string, PlayRecord::CategoryCounts>>
ParseCategory(std::string_view rest) {
    // Everything after the second number is the escaped name, spaces included; a category with
    // more wins than rounds is rejected.
    PlayRecord::CategoryCounts counts;
    for (PlayRecord::Count* count : {&counts.rounds, &counts.wins}) {
        const auto word = TakeWord(rest);
        const auto value = word ? ParseNumber<PlayRecord::Count>(*word) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        *count = *value;
    }
    auto name = EscapedText::Unescape(rest);
    if (counts.wins > counts.rounds || !name) {
        return std::nullopt;
    }
    // Earlier versions wrote the names in Windows-1252, as the category files spell them.
    return std::make_pair(AnsiText::Decode(*name), counts);
}

} // namespace

// Every outcome counts as played and as a round of its category, creating the category at zero if
// new. Only Won raises the wins and the streak; any other outcome ends the streak, and only Lost
// raises the losses.
void PlayRecord::CountRound(const std::string& category, Outcome outcome, bool solved,
                            std::int64_t runTotal) {
    played_ = Plus1(played_);
    CategoryCounts& counts = categories_[category];
    counts.rounds = Plus1(counts.rounds);
    if (outcome == Outcome::Won) {
        won_ = Plus1(won_);
        counts.wins = Plus1(counts.wins);
        streak_ = Plus1(streak_);
        if (streak_ > longestStreak_) {
            longestStreak_ = streak_;
        }
        if (solved) {
            solved_ = Plus1(solved_);
        }
    } else {
        if (outcome == Outcome::Lost) {
            lost_ = Plus1(lost_);
        }
        streak_ = 0;
    }
    // The first round sets the best total; later ones replace it only when strictly higher.
    if (!bestTotal_ || runTotal > *bestTotal_) {
        bestTotal_ = runTotal;
    }
}

// Write order is fixed; best-total is written only once a round has set it.
std::string PlayRecord::ToText() const {
    std::string text(FirstLine);
    text += '\n';
    const auto line = [&text](std::string_view key, auto value) {
        text += key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    };
    line("played", played_);
    line("won", won_);
    line("lost", lost_);
    line("solved", solved_);
    if (bestTotal_) {
        line("best-total", *bestTotal_);
    }
    line("streak", streak_);
    line("longest-streak", longestStreak_);
    for (const auto& [name, counts] : categories_) {
        text += "category " + std::to_string(counts.rounds) + ' ' + std::to_string(counts.wins) +
                ' ' + EscapedText::Escape(name) + '\n';
    }
    return text;
}

std::optional<PlayRecord> PlayRecord::FromText(std::string_view text) {
    const auto lines = SplitLines(text);
    if (!lines || lines->front() != FirstLine) {
        return std::nullopt;
    }
    PlayRecord record;
    // Remembers each non-category key so a repeated one rejects the text; repeated category names
    // are caught by the failed insert.
    std::set<std::string_view, std::less<>> seen;
    const std::map<std::string_view, Count*> counts = {
        {"played", &record.played_}, {"won", &record.won_},
        {"lost", &record.lost_},     {"solved", &record.solved_},
        {"streak", &record.streak_}, {"longest-streak", &record.longestStreak_}};
    for (std::size_t i = 1; i < lines->size(); ++i) {
        std::string_view rest = (*lines)[i];
        const auto key = TakeWord(rest);
        if (!key) {
            return std::nullopt;
        }
        if (*key == "category") {
            auto category = ParseCategory(rest);
            if (!category || !record.categories_.insert(std::move(*category)).second) {
                return std::nullopt;
            }
            continue;
        }
        // Unknown keys are also inserted here but rejected just below, so the set only ever keeps
        // known keys.
        if (!seen.insert(*key).second) {
            return std::nullopt;
        }
        if (*key == "best-total") {
            record.bestTotal_ = ParseNumber<std::int64_t>(rest);
            if (!record.bestTotal_) {
                return std::nullopt;
            }
            continue;
        }
        const auto target = counts.find(*key);
        const auto value = ParseNumber<Count>(rest);
        if (target == counts.end() || !value) {
            return std::nullopt;
        }
        *target->second = *value;
    }
    // All six count keys are required, best-total is optional. In the totals check, lost is
    // compared with played minus won only after won <= played holds, so the unsigned subtraction
    // cannot wrap. The streak must not exceed the longest streak, nor that the wins.
    const bool complete = seen.size() == counts.size() + (record.bestTotal_ ? 1 : 0);
    const bool consistent =
        record.won_ <= record.played_ && record.lost_ <= record.played_ - record.won_ &&
        record.solved_ <= record.won_ && record.streak_ <= record.longestStreak_ &&
        record.longestStreak_ <= record.won_;
    if (!complete || !consistent) {
        return std::nullopt;
    }
    return record;
}
