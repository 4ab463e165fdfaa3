/*
 * Escape writes each byte that NeedsEscape picks as '%' and two upper-case hex digits from the Hex
 * table, copying all others unchanged. Unescape walks the text back and rejects any raw byte that
 * should have been escaped, so escaped text stays on one line and decodes one way.
 */
#include "EscapedText.h"

#include <charconv>

namespace {

bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '%';
}

} // namespace

namespace EscapedText {

std::string Escape(std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte != '%') {
            if (NeedsEscape(byte)) {
                return std::nullopt;
            }
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // A '%' needs two more characters after it; "ab%4" fails here.
        if (i + 3 > text.size()) {
            return std::nullopt;
        }
        const auto [end, error] =
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // Both digits must be consumed, and the value must be a byte that needs escaping: "%41" is
        // refused because Escape writes 'A' plainly.
        if (error != std::errc() || end != text.data() + i + 3 || !NeedsEscape(value)) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
        // Skips the two digits; the loop's own increment then moves past the second one.
        i += 2;
    }
    return out;
}

} // namespace EscapedText
