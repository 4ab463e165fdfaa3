#pragma once

#include <string>

// One pool entry of the jukebox: a puzzle and the name of the category it came from.
class JukeboxItem {
public:
    const std::string& Category() const { return category_; }
    void SetCategory(const std::string& sCat) { category_ = sCat; }
    const std::string& Phrase() const { return phrase_; }
    void SetPhrase(const std::string& sPhrase) { phrase_ = sPhrase; }

private:
    std::string category_;
    std::string phrase_;
};
