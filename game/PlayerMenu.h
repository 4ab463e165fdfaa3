// The Game menu's items for the player's own settings and record: "Statistics...", "Sound" (a
// check item) and "Size" (100% to 200%, from the next start; a size the screen cannot hold is
// offered greyed out). Every change is saved at once; where the window was is saved when it
// closes and put back at the next start when it is still on a screen.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class PlayRecordKeeper;
class PlayerSettings;
class QAction;
class QMenu;
class QWidget;

class PlayerMenu : public QObject {
    Q_OBJECT
public:
    // Adds the items to `gameMenu` before `before`. `tell` puts a note on the status line. The
    // window, settings and keeper must outlive the menu.
    PlayerMenu(QWidget& window, QMenu& gameMenu, QAction* before, PlayerSettings& settings,
               PlayRecordKeeper& record, std::function<void(const QString&)> tell);

    bool SoundOn() const;
    // The size the game runs at, in percent: the one saved when it started.
    int RunningPercent() const { return runningPercent_; }

    // Moves the window to where it was, when that is on one of the screens now.
    void RestoreWindowPosition();
    // Once the window is shown in its frame, moves a window put back where it was so far that the
    // frame too is whole on its screen: before that, the frame's size is not known.
    void KeepRestoredWindowOnScreen();
    void SaveWindowPosition();

    // Greys out the sizes at which the window would not fit its screen.
    void UpdateSizes();

    void ShowStatistics();

private:
    void AddSizeMenu(QMenu& gameMenu, QAction* before);
    void SetSoundOn(bool on);
    void ChooseSize(int percent);
    void Save();

    QWidget& window_;
    PlayerSettings& settings_;
    PlayRecordKeeper& record_;
    std::function<void(const QString&)> tell_;
    QAction* sound_ = nullptr;
    std::map<int, QAction*> sizes_;
    int runningPercent_ = 100;
    bool restored_ = false;
    bool saveFailureTold_ = false;
};
