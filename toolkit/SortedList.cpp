#include "SortedList.h"

#include "NumberedError.h"

#include <algorithm>
#include <string>

namespace {

// The midpoint rounded to the nearest integer, halves to the even neighbour, computed in 64 bits so
// that no pair of positions can overflow.
std::int32_t Midpoint(std::int32_t lo, std::int32_t hi) {
    const std::int64_t sum = std::int64_t{lo} + hi;
    std::int64_t mid = sum / 2;
    if (sum % 2 != 0 && mid % 2 != 0) {
        mid += 1;
    }
    return static_cast<std::int32_t>(mid);
}

} // namespace

void SortedList::CheckIndex(std::int32_t Index) const {
    if (Index < 1 || Index > count_) {
        throw NumberedError::OutOfRange();
    }
}

void SortedList::ThrowNoSuchKey(std::int32_t Key) {
    throw NumberedError::NoSuchKey(std::to_string(Key));
}

SortedList::ItemType SortedList::ItemByIndex(std::int32_t Index) const {
    CheckIndex(Index);
    return entries_[static_cast<std::size_t>(Index - 1)].Item;
}

std::int32_t SortedList::KeyByIndex(std::int32_t Index) const {
    CheckIndex(Index);
    return entries_[static_cast<std::size_t>(Index - 1)].Key;
}

SortedList::ItemType SortedList::ItemByKey(std::int32_t Key) const {
    std::int32_t index = 0;
    if (!FindItem(Key, index)) {
        ThrowNoSuchKey(Key);
    }
    return entries_[static_cast<std::size_t>(index - 1)].Item;
}

void SortedList::Add(ItemType Item, std::int32_t Key) {
    std::int32_t position = 0;
    if (FindItem(Key, position)) {
        throw NumberedError::KeyAlreadyPresent();
    }
    entries_.resize(static_cast<std::size_t>(count_) + 1);
    ++count_;
    const auto at = entries_.begin() + (position - 1);
    std::move_backward(at, entries_.begin() + (count_ - 1), entries_.begin() + count_);
    *at = Entry{Item, Key};
}

SortedList::ItemType SortedList::Remove(std::int32_t Key) {
    std::int32_t position = 0;
    if (!FindItem(Key, position)) {
        ThrowNoSuchKey(Key);
    }
    const auto at = entries_.begin() + (position - 1);
    const ItemType removed = at->Item;
    std::move(at + 1, entries_.begin() + count_, at);
    --count_;
    return removed;
}

void SortedList::Clear() noexcept {
    entries_.clear();
    entries_.shrink_to_fit();
    count_ = 0;
}

bool SortedList::FindItem(std::int32_t Key, std::int32_t& Index) const noexcept {
    std::int32_t lo = 1;
    std::int32_t hi = count_;
    std::int32_t mid = 0;
    while (lo <= hi) {
        mid = Midpoint(lo, hi);
        const std::int32_t here = entries_[static_cast<std::size_t>(mid - 1)].Key;
        if (here == Key) {
            Index = mid;
            return true;
        }
        if (here < Key) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    Index = std::max(lo, mid);
    return false;
}
