// The shared jukebox as a round's phrase source. Holds a reference only: the jukebox belongs to
// modGallowby and must outlive this object.
#pragma once

#include "PhraseSource.h"

class CJukebox;

class JukeboxPhraseSource : public PhraseSource {
public:
    explicit JukeboxPhraseSource(CJukebox& jukebox) : jukebox_(jukebox) {}
    void GetNewPhrase() override;
    const std::string& Phrase() const override;
    const std::string& Category() const override;

private:
    CJukebox& jukebox_;
};
