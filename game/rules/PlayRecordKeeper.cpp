/*
 * Keeps the record the player sees and a queue of rounds counted since the last save that wrote
 * the file. Each round is counted in memory at once and queued, and then the whole queue is
 * replayed onto the file's current record under the store's lock. The queue empties only when a
 * write succeeded.
 */
#include "PlayRecordKeeper.h"

PlayRecordKeeper::PlayRecordKeeper(std::shared_ptr<FileSystem> fileSystem, std::string folder)
    : store_(std::move(fileSystem), std::move(folder)) {
    record_ = store_.Load(loadReport_);
}

PlayRecordStore::Report PlayRecordKeeper::CountRound(const std::string& category,
                                                     PlayRecord::Outcome outcome, bool solved,
                                                     std::int64_t runTotal) {
    record_.CountRound(category, outcome, solved, runTotal);
    // A round whose save wrote nothing stays queued, so the next save adds it again; a written
    // save clears the queue, so no round is added to the file twice.
    unsaved_.push_back({category, outcome, solved, runTotal});
    std::optional<PlayRecord> saved;
    const auto report = store_.SaveAdding(
        [this](PlayRecord& record) {
            for (const RoundEnd& round : unsaved_) {
                record.CountRound(round.category, round.outcome, round.solved, round.runTotal);
            }
        },
        saved);
    if (saved) {
        // What the player sees from now on counts the other copies' rounds too.
        record_ = std::move(*saved);
        unsaved_.clear();
    }
    return report;
}

PlayRecordStore::Report PlayRecordKeeper::Reset() {
    // Reset writes the empty record with Save, not SaveAdding, so rounds another copy put in the
    // file are dropped as well.
    record_ = PlayRecord{};
    unsaved_.clear();
    return store_.Save(record_);
}
