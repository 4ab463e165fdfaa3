// Feeds arbitrary bytes to the category file reader. It must never crash, must read exactly what a
// plain line-by-line reading of the same bytes gives (each line's Windows-1252 in UTF-8), and what
// it writes back must read again as the same puzzles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "Category.h"

namespace {

struct Reading {
    std::vector<std::string> phrases;
    bool enabled = false;
};

// The reading rules done the slow, obvious way, one byte at a time.
Reading ReadPlainly(const std::string& content) {
    Reading out;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::string line;
        while (pos < content.size() && content[pos] != '\r') {
            line += content[pos++];
        }
        if (pos < content.size()) {
            ++pos; // the CR
            if (pos < content.size() && content[pos] == '\n') {
                ++pos;
            }
        }
        if (pos == content.size()) {
            std::string upper = line;
            for (char& c : upper) {
                if (c >= 'a' && c <= 'z') {
                    c = static_cast<char>(c - 'a' + 'A');
                }
            }
            if (upper == "CATEGORY=ON" || upper == "CATEGORY=OFF") {
                out.enabled = upper == "CATEGORY=ON";
                break;
            }
            out.enabled = true;
        }
        if (!line.empty()) {
            out.phrases.push_back(AnsiText::ToUtf8(line));
        }
    }
    return out;
}

std::vector<std::string> Strings(const std::shared_ptr<const PhraseList>& list) {
    return list ? list->ToStrings() : std::vector<std::string>{};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);

    bool enabled = false;
    const auto phrases = Category::Parse(content, enabled);
    const Reading expected = ReadPlainly(content);
    if (Strings(phrases) != expected.phrases || enabled != expected.enabled) {
        std::abort();
    }

    // Every character read from a file can be written back.
    const auto written = Category::Format(phrases.get(), enabled);
    if (!written) {
        std::abort();
    }
    bool enabledAgain = !enabled;
    const auto again = Category::Parse(*written, enabledAgain);
    if (Strings(again) != expected.phrases || enabledAgain != enabled) {
        std::abort();
    }
    return 0;
}
