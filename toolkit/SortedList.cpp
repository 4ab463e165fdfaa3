/*
 * A list of items kept in ascending order of unique 32-bit keys, with positions counted from 1.
 * count_ is the logical length, and the vector can hold extra slots after Remove. FindItem's
 * binary search gives either the position of the key or the position where it would go, and Add,
 * Remove and ItemByKey all rely on it.
 */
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
    // Examples: 1 and 4 give 2.5, which becomes 2; 1 and 6 give 3.5, which becomes 4.
    if (sum % 2 != 0 && mid % 2 != 0) {
        mid += 1;
    }
    return static_cast<std::int32_t>(mid);
}

} // namespace

void SortedList::CheckIndex(std::int32_t index) const {
    if (index < 1 || index > count_) {
        throw NumberedError::OutOfRange();
    }
}

void SortedList::ThrowNoSuchKey(std::int32_t key) {
    throw NumberedError::NoSuchKey(std::to_string(key));
}

SortedList::ItemType SortedList::ItemByIndex(std::int32_t index) const {
    CheckIndex(index);
    return entries_[static_cast<std::size_t>(index - 1)].item;
}

std::int32_t SortedList::KeyByIndex(std::int32_t index) const {
    CheckIndex(index);
    return entries_[static_cast<std::size_t>(index - 1)].key;
}

SortedList::ItemType SortedList::ItemByKey(std::int32_t key) const {
    std::int32_t index = 0;
    if (!FindItem(key, index)) {
        ThrowNoSuchKey(key);
    }
    return entries_[static_cast<std::size_t>(index - 1)].item;
}

void SortedList::Add(ItemType item, std::int32_t key) {
    std::int32_t position = 0;
    if (FindItem(key, position)) {
        throw NumberedError::KeyAlreadyPresent();
    }
    // Resizing to count_+1 also drops any slots that Remove left beyond the count. The entries
    // from the insertion point on are shifted up one before the new entry is written.
    entries_.resize(static_cast<std::size_t>(count_) + 1);
    ++count_;
    const auto at = entries_.begin() + (position - 1);
    std::move_backward(at, entries_.begin() + (count_ - 1), entries_.begin() + count_);
    *at = Entry{item, key};
}

SortedList::ItemType SortedList::Remove(std::int32_t key) {
    std::int32_t position = 0;
    if (!FindItem(key, position)) {
        ThrowNoSuchKey(key);
    }
    const auto at = entries_.begin() + (position - 1);
    const ItemType removed = at->item;
    // The vector is not shrunk; the slot past the new count keeps a moved-from entry.
    std::move(at + 1, entries_.begin() + count_, at);
    --count_;
    return removed;
}

void SortedList::Clear() noexcept {
    entries_.clear();
    // Releases the capacity too.
    entries_.shrink_to_fit();
    count_ = 0;
}

bool SortedList::FindItem(std::int32_t key, std::int32_t& index) const noexcept {
    std::int32_t lo = 1;
    std::int32_t hi = count_;
    std::int32_t mid = 0;
    while (lo <= hi) {
        mid = Midpoint(lo, hi);
        const std::int32_t here = entries_[static_cast<std::size_t>(mid - 1)].key;
        if (here == key) {
            index = mid;
            return true;
        }
        if (here < key) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // Yields the insertion point. With keys 10, 20, 30, adding 25 gives 3, adding 5 gives 1, and
    // adding 35 gives 4. An empty list never enters the loop, so mid is 0 and the result is 1.
    index = std::max(lo, mid);
    return false;
}
