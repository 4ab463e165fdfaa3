/*
 * Joins the round's listeners for the recorder's lifetime; each ended round is counted in the
 * record, and only the first non-empty note made from the record's report reaches the callback.
 */
#include "RoundRecorder.h"

#include "PlayRecordKeeper.h"
#include "Round.h"
#include "StatisticsDialog.h"

RoundRecorder::RoundRecorder(Round& round, PlayRecordKeeper& record, Note note)
    : round_(round), record_(record), note_(std::move(note)) {
    round_.AddListener(*this);
}

RoundRecorder::~RoundRecorder() {
    round_.RemoveListener(*this);
}

void RoundRecorder::RoundEnded(const RoundEnd& end) {
    const QString note = StatisticsDialog::Note(
        record_.CountRound(end.category, end.outcome, end.Solved(), end.totalScore));
    if (!note.isEmpty() && !noted_) {
        noted_ = true;
        note_(note);
    }
}
