// Keeps the player's record in one file of the state folder ($XDG_STATE_HOME/gallowby, else
// ~/.local/state/gallowby). Every save replaces the file atomically, under a lock that other
// copies of the game take too, so that a copy can add its rounds to what the file holds now
// without undoing those another copy saved meanwhile. A file that cannot be read or
// is damaged is set aside under a new name, never overwritten, and counting starts over; when even
// that fails, the record is counted for this run only, so the player's file stays as it was.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PlayRecord.h"
#include "SafeFiles.h"

class PlayRecordStore {
public:
    // What happened to the file at the last Load or Save; the window turns it into a note.
    struct Report {
        enum class Kind {
            None,           // all is well (a missing file is a new record)
            SetAside,       // damaged or unreadable: renamed to `path`, counting starts over
            CannotSetAside, // damaged or unreadable and left in place: this run is not saved
            CannotSave,     // the file could not be written: `reason` says why
        };
        Kind kind = Kind::None;
        std::string path; // UTF-8 as the system spells it
        std::string reason;
    };

    static constexpr const char* FileName = "statistics";
    // Beside the record, held while a copy reads, changes and replaces it.
    static constexpr const char* LockFileName = "statistics.lock";

    // `folder` is made when the first save needs it.
    PlayRecordStore(std::shared_ptr<FileSystem> fileSystem, std::string folder);

    std::string FilePath() const;

    PlayRecord Load(Report& report);
    // Replaces the file with `record`, unless Load found a file it could not set aside.
    Report Save(const PlayRecord& record);
    // Reads the record as the file holds it now (as Load does: a damaged one is set aside), has
    // `add` add this copy's unsaved rounds to it, and replaces the file with the sum, all under
    // the lock. `saved` is the record as written; nullopt when nothing was written.
    Report SaveAdding(const std::function<void(PlayRecord&)>& add,
                      std::optional<PlayRecord>& saved);

private:
    std::string SetAside(Report& report);
    // The lock's descriptor, or -1 where the folder holds no lock file: the save goes on then.
    int Lock();
    void Unlock(int lock);
    // Makes the folder; a report of why not, else nullopt.
    std::optional<Report> MakeFolder();

    std::shared_ptr<FileSystem> fileSystem_;
    SafeFiles files_;
    std::string folder_;
    bool saving_ = true;
};
