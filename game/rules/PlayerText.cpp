/*
 * Produces the untranslated English of a PlayerText: %n is replaced by the count first, then the
 * numbered markers are filled in one pass.
 */
#include "PlayerText.h"

#include <cstddef>

std::string PlayerText::English() const {
    std::string pattern = source;
    if (count) {
        // The search resumes after the inserted digits, so "%n of %n" with count 3 becomes "3 of
        // 3".
        for (std::size_t at = pattern.find("%n"); at != std::string::npos;
             at = pattern.find("%n", at)) {
            const std::string number = std::to_string(*count);
            pattern.replace(at, 2, number);
            at += number.size();
        }
    }
    return Fill(pattern, values);
}

std::string PlayerText::Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        // "%1" maps to index 0; with two values, "%1 and %3" gives the first value followed by
        // "and %3" unchanged.
        const std::size_t index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (marker && index < values.size()) {
            text += values[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
