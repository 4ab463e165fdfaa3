// One exception type for the numbered errors of the collections and the toolkit: the number lets a
// caller tell "no such key" (5), "out of range" (9), "key already present" (457), "invalid
// picture" (481) and the file errors apart; the text is the error's English words. A window words
// the error for the player from its number and its values (the key, the file's failure), never
// from the text.
#pragma once

#include <stdexcept>
#include <string>

#include "FileResult.h"

namespace ErrorNumber {
constexpr int NoSuchKey = 5;          // "There is no item with the key " + key + "."
constexpr int OutOfRange = 9;         // "Subscript out of range"
constexpr int BadFileName = 52;       // a category name that cannot be a file name here
constexpr int FileNotFound = 53;      // a file to delete or rename is missing
constexpr int FileAlreadyExists = 58; // a rename would replace another file
constexpr int PathAccessError = 75;   // the file system refused the operation
constexpr int NothingToDraw = 94;     // the jukebox has no enabled puzzle
constexpr int KeyAlreadyPresent =
    457; // "This key is already associated with an element of this collection"
constexpr int InvalidPicture = 481; // "Invalid picture"
// A category file that another program changed or removed since the game last read or wrote it;
// the game leaves it as it is. It needs a number none of the others can be mistaken for.
constexpr int ChangedElsewhere = 1001;
} // namespace ErrorNumber

class NumberedError : public std::runtime_error {
public:
    NumberedError(int number, const std::string& text, SystemError cause = {})
        : std::runtime_error(text), number_(number), cause_(std::move(cause)) {}
    int Number() const noexcept { return number_; }
    // The file operation that failed, for the file errors; empty (no path, no text) otherwise.
    const SystemError& Cause() const noexcept { return cause_; }
    // The key that NoSuchKey names.
    const std::string& Key() const noexcept { return key_; }

    // The errors with a fixed wording, so that every collection words them alike.
    static NumberedError NoSuchKey(const std::string& key) {
        NumberedError error(ErrorNumber::NoSuchKey, "There is no item with the key " + key + ".");
        error.key_ = key;
        return error;
    }
    static NumberedError OutOfRange() {
        return {ErrorNumber::OutOfRange, "Subscript out of range"};
    }
    static NumberedError KeyAlreadyPresent() {
        return {ErrorNumber::KeyAlreadyPresent,
                "This key is already associated with an element of this collection"};
    }
    static NumberedError InvalidPicture() {
        return {ErrorNumber::InvalidPicture, "Invalid picture"};
    }

private:
    int number_;
    SystemError cause_;
    std::string key_;
};
