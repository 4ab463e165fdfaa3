// Counts every round that ends in the player's record of play, and has the window note what went
// wrong with the record's file: once a run, since a folder that refuses every write would say so
// after every round.
#pragma once

#include <QString>
#include <functional>

#include "RoundListener.h"

class PlayRecordKeeper;
class Round;

class RoundRecorder : public RoundListener {
public:
    using Note = std::function<void(const QString&)>;

    // Listens to `round` from now on; `round` and `record` must outlive the recorder.
    RoundRecorder(Round& round, PlayRecordKeeper& record, Note note);
    ~RoundRecorder() override;
    RoundRecorder(const RoundRecorder&) = delete;
    RoundRecorder& operator=(const RoundRecorder&) = delete;

    void RoundEnded(const RoundEnd& end) override;

private:
    Round& round_;
    PlayRecordKeeper& record_;
    Note note_;
    bool noted_ = false;
};
