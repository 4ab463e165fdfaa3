/*
 * Reads, sets aside and writes the record file through SafeFiles, and takes the lock file through
 * the FileSystem for the read, change and replace of SaveAdding. saving_ is the state they share:
 * Load turns it off when a damaged file could not be renamed, and from then on Save and SaveAdding
 * write nothing, so the file stays as it was found.
 */
#include "PlayRecordStore.h"

#include <system_error>

namespace {

// Bounds the set-aside names tried to statistics.damaged, then statistics.damaged-2 up to
// statistics.damaged-100.
constexpr int MaxSetAsideNames = 100;
// Far above a record of every category there could be: a larger file is not one the game wrote,
// and is set aside unread.
constexpr std::uint64_t kMaxRecordBytes = 4 * 1024 * 1024;

} // namespace

// The FileSystem goes both to SafeFiles and to fileSystem_, because the lock calls reach it
// directly.
PlayRecordStore::PlayRecordStore(std::shared_ptr<FileSystem> fileSystem, std::string folder)
    : fileSystem_(fileSystem), files_(std::move(fileSystem)), folder_(std::move(folder)) {}

std::string PlayRecordStore::FilePath() const {
    return folder_ + "/" + FileName;
}

PlayRecord PlayRecordStore::Load(Report& report) {
    report = Report{};
    // Each load starts with saving allowed; only a damaged file that stays in place turns it off
    // again below.
    saving_ = true;
    const auto content = files_.ReadAll(FilePath(), kMaxRecordBytes);
    if (content) {
        if (auto record = PlayRecord::FromText(content.Value().bytes)) {
            return *record;
        }
    } else if (!files_.Exists(FilePath())) {
        return PlayRecord{};
    }
    // Text that was read but did not parse has no error text, so the reason stays empty.
    report.reason = content ? std::string() : content.Error().text;
    report.path = SetAside(report);
    saving_ = report.kind == Report::Kind::SetAside;
    return PlayRecord{};
}

std::string PlayRecordStore::SetAside(Report& report) {
    // A name already taken moves on to the next one; any other rename error stops at once, keeping
    // that error as the reason.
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
    // Every name was taken or a rename failed: the file stays where it is, and the path names it.
    report.kind = Report::Kind::CannotSetAside;
    return FilePath();
}

std::optional<PlayRecordStore::Report> PlayRecordStore::MakeFolder() {
    // The game's own folder, and the state folder when it is made here, are private to the player.
    if (const auto made = files_.MakeFolders(folder_, 0700); !made) {
        Report report;
        report.kind = Report::Kind::CannotSave;
        report.path = FilePath();
        report.reason = made.Error().Reason();
        return report;
    }
    return std::nullopt;
}

int PlayRecordStore::Lock() {
    const auto locked =
        fileSystem_->OpenLocked(folder_ + "/" + LockFileName, FileSystem::LockWait::Wait,
                                FileSystem::LockTarget::FileMadeWhenMissing);
    return locked ? locked.Value() : -1;
}

void PlayRecordStore::Unlock(int lock) {
    if (lock >= 0) {
        fileSystem_->Close(lock);
    }
}

PlayRecordStore::Report PlayRecordStore::Save(const PlayRecord& record) {
    Report report;
    // With saving off, the report is None and the file is untouched.
    if (!saving_) {
        return report;
    }
    if (auto refused = MakeFolder()) {
        return *refused;
    }
    const int lock = Lock();
    report.path = FilePath();
    if (const auto replaced = files_.Replace(FilePath(), record.ToText()); !replaced) {
        report.kind = Report::Kind::CannotSave;
        report.reason = replaced.Error().text;
    }
    Unlock(lock);
    return report;
}

PlayRecordStore::Report PlayRecordStore::SaveAdding(const std::function<void(PlayRecord&)>& add,
                                                    std::optional<PlayRecord>& saved) {
    saved.reset();
    if (!saving_) {
        return Report{};
    }
    if (auto refused = MakeFolder()) {
        return *refused;
    }
    const int lock = Lock();
    Report loaded;
    // Loading again under the lock picks up rounds another copy saved meanwhile; it may set aside
    // a damaged file and turn saving_ off, and then nothing is added or written.
    PlayRecord record = Load(loaded);
    Report report = loaded;
    if (saving_) {
        add(record);
        report.path = FilePath();
        if (const auto replaced = files_.Replace(FilePath(), record.ToText()); !replaced) {
            report.kind = Report::Kind::CannotSave;
            report.reason = replaced.Error().text;
        } else {
            saved = std::move(record);
            // report.path was overwritten with the file's own path above, so the load's report is
            // restored to keep the set-aside file's new name; a failed write reports CannotSave
            // instead.
            if (loaded.kind == Report::Kind::SetAside) {
                report = loaded; // what the player should hear of: the set-aside file
            }
        }
    }
    Unlock(lock);
    return report;
}
