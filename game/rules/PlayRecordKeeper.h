// The record of play for a run: loaded once from its store, counted at the end of every round and
// saved at once, so that a run that ends in a crash has lost nothing. A save adds the rounds this
// copy has not yet saved to what the file holds then, so that two copies of the game playing at
// once each keep the other's rounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlayRecord.h"
#include "PlayRecordStore.h"

class PlayRecordKeeper {
public:
    // Loads the record from `folder`; LoadReport() says what happened to its file.
    PlayRecordKeeper(std::shared_ptr<FileSystem> fileSystem, std::string folder);

    const PlayRecord& Record() const { return record_; }
    const PlayRecordStore::Report& LoadReport() const { return loadReport_; }

    // Counts a round (PlayRecord::CountRound) and saves.
    PlayRecordStore::Report CountRound(const std::string& category, PlayRecord::Outcome outcome,
                                       bool solved, std::int64_t runTotal);
    // Starts the record over and saves.
    PlayRecordStore::Report Reset();

private:
    struct RoundEnd {
        std::string category;
        PlayRecord::Outcome outcome;
        bool solved;
        std::int64_t runTotal;
    };

    PlayRecordStore store_;
    std::vector<RoundEnd> unsaved_; // counted in record_, not yet in the file
    PlayRecordStore::Report loadReport_;
    PlayRecord record_;
};
