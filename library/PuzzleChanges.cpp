/*
 * Records a sitting's additions, edits and deletions in three lists, in the order they were made,
 * can derive such a record from two versions of a list (Between), and replays it on another
 * version (ApplyTo). ApplyTo matches texts exactly: it notes where each edited or deleted text
 * stands, lets the edits and then the deletions each claim one unclaimed copy, and rebuilds the
 * list from the unclaimed puzzles, the edits' new texts and the additions.
 */
#include "PuzzleChanges.h"

#include <string_view>
#include <unordered_map>

void PuzzleChanges::Added(std::string puzzle) {
    added_.push_back(std::move(puzzle));
}

void PuzzleChanges::Edited(std::string from, std::string to) {
    edited_.push_back({std::move(from), std::move(to)});
}

void PuzzleChanges::Deleted(std::string puzzle) {
    deleted_.push_back(std::move(puzzle));
}

bool PuzzleChanges::Empty() const {
    return added_.empty() && edited_.empty() && deleted_.empty();
}

PuzzleChanges::Result PuzzleChanges::ApplyTo(std::vector<std::string> theirs) const {
    // Where each text stands in `theirs`; a change takes the last copy left.
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    places.reserve(edited_.size() + deleted_.size());
    // Only texts a change names become keys, once each, so the scan below records just their
    // positions; the keys view strings in edited_ and deleted_, which this const call leaves
    // alone.
    for (const Edit& edit : edited_) {
        places.try_emplace(edit.from);
    }
    for (const std::string& puzzle : deleted_) {
        places.try_emplace(puzzle);
    }
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (auto found = places.find(theirs[i]); found != places.end()) {
            found->second.push_back(i);
        }
    }
    std::vector<bool> taken(theirs.size(), false);
    auto take = [&](const std::string& puzzle) {
        auto& at = places[puzzle];
        if (at.empty()) {
            return false;
        }
        // Positions were pushed in rising order, so back() is the last copy. Example: theirs {A,
        // B, A} with an edit of A to C and a deletion of A: the edit takes 2, the deletion 0, and
        // the result is {B, C}.
        taken[at.back()] = true;
        at.pop_back();
        return true;
    };

    Result result;
    std::vector<std::string> edited;
    // Edits first: they carry typed text, so where an edit and a deletion want the same last
    // copy, the edit gets it.
    for (const Edit& edit : edited_) {
        if (take(edit.from)) {
            edited.push_back(edit.to);
        } else {
            result.lost.push_back(edit);
        }
    }
    for (const std::string& puzzle : deleted_) {
        take(puzzle);
    }
    result.phrases.reserve(theirs.size() + edited.size() + added_.size());
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (!taken[i]) {
            result.phrases.push_back(std::move(theirs[i]));
        }
    }
    for (std::string& puzzle : edited) {
        result.phrases.push_back(std::move(puzzle));
    }
    result.phrases.insert(result.phrases.end(), added_.begin(), added_.end());
    return result;
}

PuzzleChanges PuzzleChanges::Between(const std::vector<std::string>& before,
                                     const std::vector<std::string>& after) {
    // Copies in `after` less copies in `before`, per text.
    std::unordered_map<std::string_view, long long> surplus;
    surplus.reserve(before.size());
    for (const std::string& puzzle : before) {
        --surplus[puzzle];
    }
    PuzzleChanges changes;
    for (const std::string& puzzle : after) {
        if (!puzzle.empty() && ++surplus[puzzle] > 0) {
            changes.Added(puzzle);
        }
    }
    // In the order `before` has them, each missing copy once.
    for (const std::string& puzzle : before) {
        if (auto& count = surplus[puzzle]; !puzzle.empty() && count < 0) {
            ++count;
            changes.Deleted(puzzle);
        }
    }
    return changes;
}
