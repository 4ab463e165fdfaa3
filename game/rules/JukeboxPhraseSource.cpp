/*
 * Forwards each PhraseSource call straight to the referenced jukebox and keeps no state of its
 * own.
 */
#include "JukeboxPhraseSource.h"

#include "Jukebox.h"

void JukeboxPhraseSource::GetNewPhrase() {
    jukebox_.GetNewPhrase();
}

const std::string& JukeboxPhraseSource::Phrase() const {
    return jukebox_.Phrase();
}

const std::string& JukeboxPhraseSource::Category() const {
    return jukebox_.Category();
}
