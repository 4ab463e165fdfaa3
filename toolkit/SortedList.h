// A small map from a 32-bit key to an item, kept in ascending key order and searched by bisection.
// The timer service keeps one to find the timer object behind a tick's identifier; the list holds
// items as plain values and never owns what they may point to.
#pragma once

#include <cstdint>
#include <vector>

class SortedList {
public:
    // Wide enough to hold an object's address.
    using ItemType = std::intptr_t;

    std::int32_t Count() const noexcept { return count_; }

    // Positions run from 1 to Count(). Throws NumberedError 9 outside that range.
    ItemType ItemByIndex(std::int32_t Index) const;
    std::int32_t KeyByIndex(std::int32_t Index) const;

    // Throws NumberedError 5 ("There is no item with the key <Key>.") when Key is absent.
    ItemType ItemByKey(std::int32_t Key) const;

    // Inserts at the sorted place. Throws NumberedError 457 when Key is present, leaving the list
    // unchanged.
    void Add(ItemType Item, std::int32_t Key);

    // Removes the pair and returns its item. Throws NumberedError 5 when Key is absent.
    ItemType Remove(std::int32_t Key);

    void Clear() noexcept;

    // Returns true with Index at the position of Key, or false with Index at the position where
    // Key would be inserted (1 on an empty list).
    bool FindItem(std::int32_t Key, std::int32_t& Index) const noexcept;

private:
    struct Entry {
        ItemType Item;
        std::int32_t Key;
    };

    void CheckIndex(std::int32_t Index) const;
    [[noreturn]] static void ThrowNoSuchKey(std::int32_t Key);

    // Remove() leaves its slot allocated; Add() sizes the storage to exactly Count() again.
    std::vector<Entry> entries_;
    std::int32_t count_ = 0;
};
