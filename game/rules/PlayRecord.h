// The player's record across runs: rounds played, won and lost, puzzles solved through the solve
// dialog, the best total a run reached at the end of a round, the longest winning streak, and per
// category the rounds and the wins. Plain data with its own text form; PlayRecordStore keeps it on
// disk. Every count saturates instead of wrapping, so no file and no number of rounds can turn a
// count negative.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class PlayRecord {
public:
    using Count = std::uint64_t;

    struct CategoryCounts {
        Count rounds = 0;
        Count wins = 0;
        bool operator==(const CategoryCounts&) const = default;
    };

    enum class Outcome { Won, Lost, GivenUp };

    // A round of `category` has ended. `solved` is set when it was won through the solve dialog;
    // `runTotal` is the run's total score after the round. A round given up (a new game before it
    // ended) is played but neither won nor lost, and ends the winning streak.
    void CountRound(const std::string& category, Outcome outcome, bool solved,
                    std::int64_t runTotal);

    Count Played() const { return played_; }
    Count Won() const { return won_; }
    Count Lost() const { return lost_; }
    Count Solved() const { return solved_; }
    // nullopt until a round has ended.
    std::optional<std::int64_t> BestTotal() const { return bestTotal_; }
    Count CurrentStreak() const { return streak_; }
    Count LongestStreak() const { return longestStreak_; }
    // By category name (UTF-8), in byte order.
    const std::map<std::string, CategoryCounts>& Categories() const { return categories_; }

    bool operator==(const PlayRecord&) const = default;

    // The text form: a first line naming the format, then one "key value" line per count and one
    // "category rounds wins name" line per category, the name with control bytes and '%' written
    // as %XX.
    std::string ToText() const;
    // nullopt for anything ToText could not have written: another first line, an unknown or
    // repeated key, a number that is not a plain decimal in range, wins above rounds, won and lost
    // above played.
    static std::optional<PlayRecord> FromText(std::string_view text);

private:
    Count played_ = 0;
    Count won_ = 0;
    Count lost_ = 0;
    Count solved_ = 0;
    std::optional<std::int64_t> bestTotal_;
    Count streak_ = 0;
    Count longestStreak_ = 0;
    std::map<std::string, CategoryCounts> categories_;
};
