// What every file operation gives back: its value, or why the system refused it.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

// Why a file operation failed: the system's error number, for callers that must tell causes apart
// (a missing file from a refused one), and the words to show the player.
struct SystemError {
    int number = 0;   // the system's error number (ENOENT, EACCES, ...)
    std::string path; // the file or folder the operation was about
    std::string text; // what the system said (strerror), UTF-8, perhaps followed by more detail

    // "<path>: <text>", as status lines and message boxes show it.
    std::string Reason() const { return path.empty() ? text : path + ": " + text; }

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
