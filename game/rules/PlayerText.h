// A text for the player, kept apart from its values so that the window can put it into the
// player's language. The rules know no Qt, so they mark their English texts for lupdate with the
// same no-op macros Qt declares, in the context PlayerText::Context; the window translates
// `source` there and fills in the values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Identical to Qt's own definitions, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

struct PlayerText {
    static constexpr const char* Context = "Round";

    PlayerText() = default;
    PlayerText(const char* source, std::optional<int> count = std::nullopt,
               std::vector<std::string> values = {})
        : source(source), count(count), values(std::move(values)) {}

    // The English text as the translations know it: %n for `count`, %1, %2, ... for `values`.
    const char* source = "";
    // Fills %n and picks the plural form of a translation.
    std::optional<int> count;
    // UTF-8, like every text of the rules.
    std::vector<std::string> values;

    // The text as it reads untranslated, %n and %1 .. %9 replaced by their values.
    std::string English() const;

    // Replaces %1 .. %9 of `pattern` by `values` in one pass, so that a value holding "%2" stays
    // as it is. A marker without a value stays too.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& values);
};
