#include "PlayRecordKeeper.h"

PlayRecordKeeper::PlayRecordKeeper(std::shared_ptr<FileSystem> fileSystem, std::string folder)
    : store_(std::move(fileSystem), std::move(folder)) {
    record_ = store_.Load(loadReport_);
}

PlayRecordStore::Report PlayRecordKeeper::CountRound(const std::string& category,
                                                     PlayRecord::Outcome outcome, bool solved,
                                                     std::int64_t runTotal) {
    record_.CountRound(category, outcome, solved, runTotal);
    return store_.Save(record_);
}

PlayRecordStore::Report PlayRecordKeeper::Reset() {
    record_ = PlayRecord{};
    return store_.Save(record_);
}
