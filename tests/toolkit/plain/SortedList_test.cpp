/*
 * Tests SortedList against a table of FindItem cases and a set of single-behaviour cases. Helpers
 * build lists whose item is the key times 100 and read the keys back by 1-based index, so ordering
 * and item lookup can both be checked. ExpectError checks the number, and where given the text, of
 * each NumberedError that misuse raises.
 */
#include "NumberedError.h"
#include "SortedList.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Adds in the given order, so a test can check that the list re-sorts: key 25 carries item 2500.
SortedList ListOfKeys(std::initializer_list<std::int32_t> keys) {
    SortedList list;
    for (std::int32_t key : keys) {
        list.Add(key * 100, key);
    }
    return list;
}

// Indexes run from 1 to Count(), so an empty list gives an empty vector.
std::vector<std::int32_t> Keys(const SortedList& list) {
    std::vector<std::int32_t> keys;
    for (std::int32_t i = 1; i <= list.Count(); ++i) {
        keys.push_back(list.KeyByIndex(i));
    }
    return keys;
}

// An empty text checks only the number. An exception of any other type is not caught here and so
// fails the test on its own.
template <typename Call> void ExpectError(int number, const std::string& text, Call call) {
    try {
        call();
        ADD_FAILURE() << "no error raised, expected " << number;
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.Number(), number);
        if (!text.empty()) {
            EXPECT_EQ(std::string(error.what()), text);
        }
    }
}

struct FindCase {
    std::vector<std::int32_t> keys;
    std::int32_t wanted;
    bool found;
    std::int32_t index;
};

// Names the case in test names and failure messages instead of dumping its bytes.
void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.wanted << " in {";
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        *out << (i == 0 ? "" : ",") << c.keys[i];
    }
    *out << "}";
}

class SortedListFind : public testing::TestWithParam<FindCase> {};

// The list's items are all 0 because only the keys matter to FindItem.
TEST_P(SortedListFind, GivesThePositionOrTheInsertionPoint) {
    const FindCase& c = GetParam();
    SortedList list;
    for (std::int32_t key : c.keys) {
        list.Add(0, key);
    }
    // Set to a value FindItem never gives, so the check shows that the index is written even when
    // the key is missing.
    std::int32_t index = -99;
    EXPECT_EQ(list.FindItem(c.wanted, index), c.found);
    EXPECT_EQ(index, c.index);
}

// A missing key gives the 1-based position it would take: 25 in {10,20,30} gives 3, and 35 gives
// Count()+1 = 4. The extreme int32 keys check that neither end of the range is mishandled.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortedListFind,
    testing::Values(FindCase{{}, 7, false, 1}, FindCase{{10, 20, 30}, 25, false, 3},
                    FindCase{{10, 20, 30}, 5, false, 1}, FindCase{{10, 20, 30}, 35, false, 4},
                    FindCase{{10, 20, 30}, 10, true, 1}, FindCase{{10, 20, 30}, 30, true, 3},
                    FindCase{{10, 20}, 20, true, 2}, FindCase{{10, 20}, 15, false, 2},
                    FindCase{{-5, 0, 3, 8}, -6, false, 1}, FindCase{{-5, 0, 3, 8}, 3, true, 3},
                    FindCase{{-5, 0, 3, 8}, 9, false, 5},
                    FindCase{{INT32_MIN, 0, INT32_MAX}, INT32_MAX, true, 3},
                    FindCase{{INT32_MIN, 0, INT32_MAX}, INT32_MIN, true, 1}));

TEST(SortedList, KeepsKeysAscendingWhateverTheOrderOfAdding) {
    const SortedList list = ListOfKeys({30, 10, 20, -4, 25});
    EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{-4, 10, 20, 25, 30}));
    EXPECT_EQ(list.ItemByIndex(1), -400);
    EXPECT_EQ(list.ItemByKey(25), 2500);
}

// The item type is wide enough to round-trip a pointer.
TEST(SortedList, HoldsAnObjectAddressAsItsItem) {
    int object = 0;
    SortedList list;
    list.Add(reinterpret_cast<SortedList::ItemType>(&object), 1);
    EXPECT_EQ(reinterpret_cast<int*>(list.ItemByKey(1)), &object);
}

TEST(SortedList, RemoveReturnsTheItemAndClosesTheGap) {
    SortedList list = ListOfKeys({10, 20, 30, 40});
    EXPECT_EQ(list.Remove(20), 2000);
    EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{10, 30, 40}));
    EXPECT_EQ(list.Remove(40), 4000);
    EXPECT_EQ(list.Count(), 2);
    // Adding after a removal still places each key in order: 45 lands last and 5 first.
    list.Add(4500, 45);
    list.Add(500, 5);
    EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{5, 10, 30, 45}));
    EXPECT_EQ(list.ItemByIndex(4), 4500);
}

TEST(SortedList, ClearEmptiesTheList) {
    SortedList list = ListOfKeys({1, 2, 3});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // After Clear even index 1 is out of range.
    ExpectError(ErrorNumber::OutOfRange, "", [&] { list.ItemByIndex(1); });
    list.Add(7, 9);
    EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{9}));
}

TEST(SortedList, ReportsMisuseWithNumberedErrors) {
    SortedList list = ListOfKeys({10, 20});
    ExpectError(ErrorNumber::OutOfRange, "Subscript out of range", [&] { list.ItemByIndex(0); });
    ExpectError(ErrorNumber::OutOfRange, "", [&] { list.ItemByIndex(3); });
    ExpectError(ErrorNumber::OutOfRange, "", [&] { list.KeyByIndex(-1); });
    ExpectError(ErrorNumber::NoSuchKey, "There is no item with the key 7.",
                [&] { list.ItemByKey(7); });
    ExpectError(ErrorNumber::NoSuchKey, "There is no item with the key -3.",
                [&] { list.Remove(-3); });
    // Adding a key that is already present is an error and does not replace the existing item.
    ExpectError(ErrorNumber::KeyAlreadyPresent, "", [&] { list.Add(99, 20); });
    // A failed call leaves the list as it was.
    EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(list.ItemByKey(20), 2000);
}

} // namespace
