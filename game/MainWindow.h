// The main window: the phrase board, the gallows, the scores, the status line, the Solve button and
// the 26 letter buttons, with the Game, Categories and Help menus. It is the round's view: the
// rules (Round) decide, this window shows what they tell it, takes input, runs the solve dialog
// when the round asks for a solve and hands the answer back. Typed letters act like clicks on
// their buttons; Enter presses the Solve button in either of its roles.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "RoundView.h"

class AnimationClip;
class BoardFontSizes;
class BoardSurface;
class CategoryLibrary;
class Jukebox;
class Round;
class GallowsPicture;
class FriendPuzzleSource;
class JukeboxPhraseSource;
class LetterButton;
class PhraseView;
class PlayerMenu;
class PlayerSettings;
class PlayRecordKeeper;
class RoundNarrator;
class RoundRecorder;
class SoundPlayer;
class HelpWindow;

class MainWindow : public QMainWindow, public RoundView {
    Q_OBJECT
public:
    // Plays from `categories` through `jukebox`; both must outlive the window.
    MainWindow(CategoryLibrary& categories, Jukebox& jukebox, QWidget* parent = nullptr);
    ~MainWindow() override;

    Round& CurrentRound() { return *round_; }
    // The board font at every size the phrase may be drawn in.
    const BoardFontSizes& BoardFonts() const { return *fonts_; }
    // Where the phrase's cells must stay: left of the gallows picture and above the Solve button.
    static BoardArea PhraseArea();
    // Gives the new round's phrases a fresh start: refills the jukebox from the enabled categories
    // (after a category dialog has closed, however it was closed).
    void RefillJukebox();

    // The help file, found with the program's own files (ProgramFiles::HelpFile()).
    const QString& HelpFile() const { return helpFile_; }
    // The help object, created the first time Help Contents is chosen; nullptr until then.
    HelpWindow* Help() const { return help_.get(); }

    // Shows a notice about the category folder on the status line (UTF-8, as the system spells
    // paths); the main window itself shows those of its startup.
    void ShowFolderNotice(const std::string& utf8);

    // The language the windows speak, as its code ("de"; "" for English): Add Shipped Categories
    // offers that language's library first.
    void SetPlayerLanguage(std::string code) { language_ = std::move(code); }

    // The player's settings and record of play: the Game menu gets Statistics..., Sound and Size,
    // the window goes back where it was, every round that ends is counted, and what went wrong
    // with their files is noted on the status line. Both must outlive the window.
    void UsePlayerFiles(PlayerSettings& settings, PlayRecordKeeper& record);

    // Where the puzzle editor keeps its changes until they are saved or thrown away (the state
    // folder), and where Exit keeps the changes a save could not write when the player asks;
    // none when empty, as in tests.
    void SetRecoveryFolder(std::string folder) { recoveryFolder_ = std::move(folder); }
    // Offers the changes a stopped game left there (once, at the start).
    void OfferRecoveredEdits();

    // Ends the game as Exit does, but asks nothing: at a logout or a stop signal nobody is there
    // to answer. Dialogs that are open close as if cancelled.
    void EndWithoutAsking();

    // Replaces the player of the hit and miss sounds; the window owns it from then on. Tests hand
    // in one that records what it is asked to play.
    void SetSoundPlayer(SoundPlayer* player);

    // RoundView
    void SetTotalScoreCaption(const std::string& text) override;
    void SetRoundScoreCaption(const std::string& text) override;
    void SetCategoryCaption(const std::string& text) override;
    void StatusChanged(const PlayerText& text) override;
    void ShowGameOver(bool visible) override;
    void ShowNewGameNotice(bool visible) override;
    void SetLetterEnabled(int index, bool enabled) override;
    void SetLetterForeColour(int index, ColourValue colour) override;
    void SetSolveCaption(const PlayerText& text) override;
    void SetSolveEnabled(bool enabled) override;
    void ShowGallowsPicture(bool visible) override;
    void ShowRope(bool visible) override;
    void ShowFigurePart(int part, bool visible) override;
    void StartWinAnimation() override;
    void StopWinAnimation() override;
    void ClearBoard() override;
    void DrawBoard(const PhraseBoard& board) override;
    void SetBoardDescription(const PlayerText& text) override;
    // RoundListener
    void RoundStarted() override;
    void LetterFound(int index, const std::vector<int>& positions, std::int32_t points) override;
    void LetterMissed(int index, int misses) override;
    void SolveAsked(const PhraseBoard& board) override;
    void RoundEnded(const RoundEnd& end) override;
    void ActionDone() override;

signals:
    // Emitted once, after the first time the window has been painted.
    void FirstPainted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowStatus(const QString& text);
    // Has a screen reader speak `text`.
    void Speak(const std::string& text);
    // The round's actions.
    void PlayNewGame();
    void PlayLetter(int index);
    void PlaySolve();
    // Game > Puzzle for a Friend: the puzzle typed there, played as a new round.
    void PlayFriendsPuzzle();
    // Runs the solve dialog on the board the round asked to have solved, and hands the answer back.
    void RunSolveDialog();
    void PlaySound(const QByteArray& wave);
    // Adds `note` after what the status line says.
    void AddNote(const QString& note);
    void BuildControls();
    void BuildMenus();
    void Load();
    void TypeLetter(QChar typed);
    void EditCategories();
    void ChooseCategories();
    void ShowHelpContents();
    void ShowAbout();

    CategoryLibrary& categories_;
    Jukebox& jukebox_;
    std::unique_ptr<BoardFontSizes> fonts_;
    std::unique_ptr<JukeboxPhraseSource> source_;
    std::unique_ptr<FriendPuzzleSource> friendSource_; // over source_: what the round draws from
    std::unique_ptr<Round> round_;
    std::unique_ptr<RoundNarrator> narrator_;
    std::unique_ptr<RoundRecorder> recorder_; // with the player's files only
    SoundPlayer* sounds_ = nullptr;
    QByteArray hitSound_;
    QByteArray missSound_;
    QString helpFile_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<AnimationClip> winAnimation_; // from a win until the next New Game
    bool painted_ = false;
    QMenu* gameMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    PlayerMenu* playerMenu_ = nullptr;      // with the player's files only
    std::string language_;                  // the windows' language's code; "" for English
    std::optional<PhraseBoard> solveAsked_; // from the round's asking until the dialog runs
    std::optional<RoundEnd> ended_;         // by the action the round is telling
    std::string recoveryFolder_;
    bool endingWithoutAsking_ = false;

    // The widgets carry the object names the tests and the accessibility tree know them by.
    BoardSurface* clientArea_ = nullptr; // "PhraseBoard"
    PhraseView* phraseView_ = nullptr;   // "Phrase", at the client area's top left
    GallowsPicture* gallows_ = nullptr;  // "Picture1"
    QPushButton* solveButton_ = nullptr; // "cmdSolve", also New Game when a round is over
    QWidget* letterRow_ = nullptr;       // "picLetters"
    std::array<LetterButton*, LetterCount> letterButtons_{}; // "cmdLetter0".."cmdLetter25"
    QLabel* categoryHeading_ = nullptr;                      // "Label1"
    QLabel* totalHeading_ = nullptr;                         // "Label2"
    QLabel* thisRoundHeading_ = nullptr;                     // "Label3"
    QLabel* categoryCaption_ = nullptr;                      // "lblCategory"
    QLabel* roundScoreBox_ = nullptr;                        // "lblThisRound"
    QLabel* totalScoreBox_ = nullptr;                        // "lblCash"
    QLabel* statusLine_ = nullptr;                           // "lblStatus"
};
