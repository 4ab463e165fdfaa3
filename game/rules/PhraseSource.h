// Where a round gets its (category, phrase) pair: the shared jukebox in the program (through
// JukeboxPhraseSource), a scripted double in tests. The contract is Jukebox's.
#pragma once

#include <string>

class PhraseSource {
public:
    virtual ~PhraseSource() = default;
    // Draws a new pair. Throws (NumberedError ErrorNumber::NothingToDraw) when there is nothing to
    // draw; Category and Phrase then keep their previous values.
    virtual void GetNewPhrase() = 0;
    virtual const std::string& Phrase() const = 0;
    virtual const std::string& Category() const = 0;
};
