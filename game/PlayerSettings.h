// The player's settings, kept in $XDG_CONFIG_HOME/gallowby/settings.ini (INI as QSettings writes
// it, replaced whole as every save is): where the main window was, whether sounds play, and the
// size of the windows. A missing file gives the defaults; an unreadable or damaged one, or one
// that is no regular file or larger than 64 KB, gives the defaults for whatever it could not
// give, and a note for the status line, never a failed or blocked start. Readable before the
// application object exists, so that the size can be applied to it. The file's path is bytes, as
// the environment gives it: a folder's name need not be UTF-8, so it never goes through a QString.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class PlayerSettings {
public:
    enum class Problem { None, Unreadable, Damaged };

    // Reads `file` at once.
    explicit PlayerSettings(std::string file = DefaultFile());

    static std::string DefaultFile();
    // The sizes offered, in percent of the designed window; the first is the default.
    static const std::vector<int>& SizePercents();

    const std::string& File() const { return file_; }
    // The file's path as the player reads it.
    QString ShownFile() const;
    Problem LoadProblem() const { return problem_; }
    // What the status line says about a problem; empty when there is none.
    QString ProblemNote() const;

    // The main window's outer top-left corner when it was last closed, in the pixels of the game at
    // 100%; nullopt the first time.
    std::optional<QPoint> WindowPosition() const { return windowPosition_; }
    void SetWindowPosition(QPoint position) { windowPosition_ = position; }
    bool SoundOn() const { return soundOn_; }
    void SetSoundOn(bool on) { soundOn_ = on; }
    int SizePercent() const { return sizePercent_; }
    // Ignores a size that is not one of SizePercents().
    void SetSizePercent(int percent);

    // Writes every setting, replacing the file whole; false when it could not be written.
    bool Save();

private:
    void Load();
    // The file's content for the settings as they are.
    std::string Text() const;

    std::string file_;
    Problem problem_ = Problem::None;
    std::optional<QPoint> windowPosition_;
    bool soundOn_ = true;
    int sizePercent_ = 100;
};
