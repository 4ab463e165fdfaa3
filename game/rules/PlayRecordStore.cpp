#include "PlayRecordStore.h"

#include <system_error>

namespace {

constexpr int MaxSetAsideNames = 100;

} // namespace

PlayRecordStore::PlayRecordStore(std::shared_ptr<FileSystem> fileSystem, std::string folder)
    : files_(std::move(fileSystem)), folder_(std::move(folder)) {}

std::string PlayRecordStore::FilePath() const {
    return folder_ + "/" + FileName;
}

PlayRecord PlayRecordStore::Load(Report& report) {
    report = Report{};
    saving_ = true;
    const auto content = files_.ReadAll(FilePath());
    if (content) {
        if (auto record = PlayRecord::FromText(content.Value().bytes)) {
            return *record;
        }
    } else if (!files_.Exists(FilePath())) {
        return PlayRecord{};
    }
    report.reason = content ? std::string() : content.Error().text;
    report.path = SetAside(report);
    saving_ = report.kind == Report::Kind::SetAside;
    return PlayRecord{};
}

std::string PlayRecordStore::SetAside(Report& report) {
    for (int n = 1; n <= MaxSetAsideNames; ++n) {
        std::string target = FilePath() + ".damaged";
        if (n > 1) {
            target += '-';
            target += std::to_string(n);
        }
        const auto renamed = files_.RenameNoReplace(FilePath(), target);
        if (renamed) {
            report.kind = Report::Kind::SetAside;
            return target;
        }
        if (!renamed.Error().Is(std::errc::file_exists)) {
            report.reason = renamed.Error().text;
            break;
        }
    }
    report.kind = Report::Kind::CannotSetAside;
    return FilePath();
}

PlayRecordStore::Report PlayRecordStore::Save(const PlayRecord& record) {
    Report report;
    if (!saving_) {
        return report;
    }
    report.path = FilePath();
    // The game's own folder, and the state folder when it is made here, are private to the player.
    if (const auto made = files_.MakeFolders(folder_, 0700); !made) {
        report.kind = Report::Kind::CannotSave;
        report.reason = made.Error().Reason();
        return report;
    }
    if (const auto replaced = files_.Replace(FilePath(), record.ToText()); !replaced) {
        report.kind = Report::Kind::CannotSave;
        report.reason = replaced.Error().text;
    }
    return report;
}
