/*
 * Hands out a waiting friend's puzzle for one draw, and otherwise forwards every call to the
 * library source.
 */
#include "FriendPuzzleSource.h"

void FriendPuzzleSource::PlayNext(std::string phrase, std::string category) {
    waiting_ = Puzzle{std::move(phrase), std::move(category)};
}

void FriendPuzzleSource::GetNewPhrase() {
    if (waiting_) {
        playing_ = std::move(waiting_);
        // The reset follows the move because a moved-from optional still holds a value.
        waiting_.reset();
        return;
    }
    library_.GetNewPhrase();
    // playing_ is cleared only after the library's draw returns, so a throwing draw leaves the
    // previous puzzle current.
    playing_.reset();
}

const std::string& FriendPuzzleSource::Phrase() const {
    return playing_ ? playing_->phrase : library_.Phrase();
}

const std::string& FriendPuzzleSource::Category() const {
    return playing_ ? playing_->category : library_.Category();
}
