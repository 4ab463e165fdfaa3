// What every file operation gives back: its value, or why the system refused it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

// Why a file operation failed: the system's error number, for callers that must tell causes apart
// (a missing file from a refused one), the kind of failure with its values, for a window to word
// in the player's language, and the same in English words, for logs and tests.
struct SystemError {
    // What failed, beyond the system's number.
    enum class Cause {
        System,           // the system refused: `text` is what it said
        NotRegularFile,   // something other than a file or a folder is at the path
        Folder,           // a folder is at the path
        TooLarge,         // the file holds more than `limit` bytes
        OutOfMemory,      // the file is too big to hold in memory
        LineTooLong,      // a category file's line of `size` characters, past `limit`
        BadName,          // the name cannot be a file name in the folder
        ChangedElsewhere, // another program changed the file since the game read it
        RemovedElsewhere, // another program removed the file since the game read it
    };

    SystemError() = default;
    SystemError(int number, std::string path, std::string text)
        : number(number), path(std::move(path)), text(std::move(text)) {}

    int number = 0;   // the system's error number (ENOENT, EACCES, ...)
    std::string path; // the file or folder the operation was about
    std::string text; // in English: what the system said (strerror), or the cause's own words
    Cause cause = Cause::System;
    std::uint64_t size = 0;  // LineTooLong: the line's length
    std::uint64_t limit = 0; // TooLarge, LineTooLong: the most there may be
    // A temporary file that could not be removed after the failure, and why ("<path>: <text>").
    std::string leftBehind;

    // "<path>: <text>", in English, as logs and tests read it.
    std::string Reason() const {
        std::string reason = path.empty() ? text : path + ": " + text;
        if (!leftBehind.empty()) {
            reason += "; the temporary file " + leftBehind + " stays behind";
        }
        return reason;
    }
    // The failure of `cause` about `path`, in English words of its own.
    static SystemError Because(Cause cause, std::string path, std::string text, int number = 0) {
        SystemError error{number, std::move(path), std::move(text)};
        error.cause = cause;
        return error;
    }

    bool Is(std::errc code) const { return number == static_cast<int>(code); }
    // The failure the system would report as `code`, in its words.
    static SystemError Of(std::errc code, std::string path) {
        const int number = static_cast<int>(code);
        return {number, std::move(path), std::generic_category().message(number)};
    }
};

// Either a value or the SystemError of the failure. `FileResult<>` is an operation that only
// succeeds or fails. Reading the value of a failure, or the error of a success, is a bug.
template <typename T = std::monostate> class FileResult {
public:
    FileResult() requires std::is_same_v<T, std::monostate> : value_(std::monostate{}) {}
    FileResult(T value) : value_(std::move(value)) {}
    FileResult(SystemError error) : error_(std::move(error)) {}

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& Value() { return *value_; }
    const T& Value() const { return *value_; }
    const SystemError& Error() const { return error_; }

private:
    std::optional<T> value_;
    SystemError error_;
};
