// The record of play for a run: loaded once from its store, counted at the end of every round and
// saved at once, so that a run that ends in a crash has lost nothing.
#pragma once

#include <memory>
#include <string>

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
    PlayRecordStore store_;
    PlayRecordStore::Report loadReport_;
    PlayRecord record_;
};
