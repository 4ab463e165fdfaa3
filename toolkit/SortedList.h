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
    ItemType ItemByIndex(std::int32_t index) const;
    std::int32_t KeyByIndex(std::int32_t index) const;

    // Throws NumberedError 5 ("There is no item with the key <key>.") when key is absent.
    ItemType ItemByKey(std::int32_t key) const;

    // Inserts at the sorted place. Throws NumberedError 457 when key is present, leaving the list
    // unchanged.
    void Add(ItemType item, std::int32_t key);

    // Removes the pair and returns its item. Throws NumberedError 5 when key is absent.
    ItemType Remove(std::int32_t key);

    void Clear() noexcept;

    // Returns true with index at the position of key, or false with index at the position where
    // key would be inserted (1 on an empty list).
    bool FindItem(std::int32_t key, std::int32_t& index) const noexcept;

private:
    struct Entry {
        ItemType item;
        std::int32_t key;
    };

    void CheckIndex(std::int32_t index) const;
    [[noreturn]] static void ThrowNoSuchKey(std::int32_t key);

    // Remove() leaves its slot allocated; Add() sizes the storage to exactly Count() again.
    std::vector<Entry> entries_;
    std::int32_t count_ = 0;
};
