// The jukebox as a round's phrase source. Holds a reference only: the jukebox belongs to main()
// (or a test) and must outlive this object.
#pragma once

#include "PhraseSource.h"

class Jukebox;

class JukeboxPhraseSource : public PhraseSource {
public:
    explicit JukeboxPhraseSource(Jukebox& jukebox) : jukebox_(jukebox) {}
    void GetNewPhrase() override;
    const std::string& Phrase() const override;
    const std::string& Category() const override;

private:
    Jukebox& jukebox_;
};
