#pragma once

#include <string>

// One pool entry of the jukebox: a puzzle and the name of the category it came from.
class JukeboxItem {
public:
    const std::string& Category() const { return category_; }
    void SetCategory(const std::string& category) { category_ = category; }
    const std::string& Phrase() const { return phrase_; }
    void SetPhrase(const std::string& phrase) { phrase_ = phrase; }

private:
    std::string category_;
    std::string phrase_;
};
