// Game > Statistics...: the player's record of play across runs, with Reset to start it over
// (after the player has said yes), and Close. Every number stands right-aligned in its column; the
// table of categories is as tall as its rows, up to kMostRowsShown, and scrolls beyond.
#pragma once

#include <QDialog>
#include <functional>

#include "PlayRecordStore.h"

class PlayRecord;
class PlayRecordKeeper;
class QLabel;
class QTreeWidget;

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // Asks the player whether to reset; the dialog's own question box unless a test answers.
    using Confirmation = std::function<bool(QWidget& dialog)>;

    // `keeper` must outlive the dialog.
    explicit StatisticsDialog(PlayRecordKeeper& keeper, QWidget* parent = nullptr,
                              Confirmation confirmReset = AskBeforeReset);

    // What the status line says about the record's file; empty when all is well.
    static QString Note(const PlayRecordStore::Report& report);

    static bool AskBeforeReset(QWidget& dialog);

    static constexpr int kMostRowsShown = 8;

signals:
    // The record could not be saved after a reset; `note` says why.
    void SaveFailed(const QString& note);

private:
    void Show(const PlayRecord& record);
    void Reset();
    // The number columns as wide as their widest text, header included, with room to spare; the
    // table as tall as its rows; the dialog fixed at the size that then holds it all.
    void FitTable();

    QLabel* AddCount(class QGridLayout& grid, const QString& caption, const char* name);

    PlayRecordKeeper& keeper_;
    Confirmation confirmReset_;
    QLabel* played_ = nullptr;
    QLabel* won_ = nullptr;
    QLabel* lost_ = nullptr;
    QLabel* solved_ = nullptr;
    QLabel* bestTotal_ = nullptr;
    QLabel* longestStreak_ = nullptr;
    QLabel* currentStreak_ = nullptr;
    QTreeWidget* categories_ = nullptr;
    int rowHeight_ = 0;
};
