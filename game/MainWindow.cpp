#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <utility>

#include "AboutDialog.h"
#include "AnimationClip.h"
#include "Announcer.h"
#include "BoardFontSizes.h"
#include "BoardSurface.h"
#include "CategoryLibrary.h"
#include "CategoryStartup.h"
#include "ColourTranslation.h"
#include "FriendPuzzleDialog.h"
#include "FriendPuzzleSource.h"
#include "GallowsPicture.h"
#include "HelpWindow.h"
#include "Jukebox.h"
#include "JukeboxPhraseSource.h"
#include "LetterKey.h"
#include "LibraryDialogs.h"
#include "PhraseView.h"
#include "PlayRecordKeeper.h"
#include "PlayerLanguage.h"
#include "PlayerMenu.h"
#include "PlayerSettings.h"
#include "ProgramFiles.h"
#include "QtPrompter.h"
#include "ResourcePicture.h"
#include "Round.h"
#include "RoundNarrator.h"
#include "RoundRecorder.h"
#include "SoftLetterButton.h"
#include "SolveDialog.h"
#include "SoundPlayer.h"
#include "StatisticsDialog.h"
#include "StatusLineReader.h"
#include "Twips.h"
#include "WebLink.h"
#include "WindowMetrics.h"

using WindowMetrics::Font;

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSans = QStringLiteral("MS Sans Serif");
constexpr int kHitSound = 104;
constexpr int kMissSound = 105;
constexpr int kWinClip = 102;
// The client area; every control lies inside it.
constexpr int kClientWidth = 9510;
constexpr int kClientHeight = 6000;
// The phrase board's corner: the gallows picture's left and the Solve button's top.
constexpr int kBoardRight = 5220;
constexpr int kBoardBottom = 3840;

QByteArray ResourceBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QLabel* MakeLabel(const QString& name, const QString& caption, const QRect& at, const QFont& font,
                  QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Category names come from file names: one that looks like markup is still shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(at);
    label->setFont(font);
    return label;
}

void MakeScoreBox(QLabel* label, ColourValue textColour) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, TranslateColour(0x00C0FFFF, p));
    p.setColor(QPalette::WindowText, TranslateColour(textColour, p));
    label->setPalette(p);
}

} // namespace

MainWindow::MainWindow(CategoryLibrary& categories, Jukebox& jukebox, QWidget* parent)
    : QMainWindow(parent), categories_(categories), jukebox_(jukebox),
      fonts_(std::make_unique<BoardFontSizes>()),
      source_(std::make_unique<JukeboxPhraseSource>(jukebox)),
      friendSource_(std::make_unique<FriendPuzzleSource>(*source_)),
      round_(std::make_unique<Round>(*friendSource_, *this, *fonts_, PhraseArea())),
      narrator_(std::make_unique<RoundNarrator>(
          *round_, [this](const std::string& text) { Speak(text); }, InPlayerLanguageUtf8)) {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed window: naming its buttons leaves out maximize, which would only add grey margins.
    // Without the customize hint X11 window managers (openbox) still get the default buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowMetrics::BoardFont());
    ResourcePicture::GiveProgramIcon(*this);
    sounds_ = new SoundPlayer(this);
    BuildControls();
    BuildMenus();
    setFixedSize(sizeHint());
    Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    clientArea_ = new BoardSurface(this);
    clientArea_->setObjectName(QStringLiteral("PhraseBoard"));
    clientArea_->setFixedSize(Twips::ToPixels(kClientWidth), Twips::ToPixels(kClientHeight));
    setCentralWidget(clientArea_);

    phraseView_ = new PhraseView(*fonts_, fonts_->Fonts(), clientArea_);
    phraseView_->setObjectName(QStringLiteral("Phrase"));
    phraseView_->setGeometry(0, 0, Twips::ToPixels(kBoardRight), Twips::ToPixels(kBoardBottom));

    gallows_ = new GallowsPicture(clientArea_);

    solveButton_ = new QPushButton(tr("&Solve Puzzle"), clientArea_);
    solveButton_->setObjectName(QStringLiteral("cmdSolve"));
    solveButton_->setGeometry(Twips::ToRect(840, 3840, 3555, 345));
    solveButton_->setFont(Font(kSans, 8.25));
    solveButton_->setDefault(true);
    connect(solveButton_, &QPushButton::clicked, this, &MainWindow::PlaySolve);

    const QFont italic1125 = Font(kTimes, 11.25, false, true);
    const QFont bold1125 = Font(kTimes, 11.25, true, false);
    thisRoundHeading_ = MakeLabel(QStringLiteral("Label3"), tr("This Round"),
                                  Twips::ToRect(840, 4200, 1695, 255), italic1125, clientArea_);
    roundScoreBox_ = MakeLabel(QStringLiteral("lblThisRound"), QString(),
                               Twips::ToRect(840, 4440, 1755, 315), bold1125, clientArea_);
    MakeScoreBox(roundScoreBox_, 0x00008000);
    totalHeading_ = MakeLabel(QStringLiteral("Label2"), tr("Total"),
                              Twips::ToRect(2640, 4200, 1755, 255), italic1125, clientArea_);
    totalScoreBox_ = MakeLabel(QStringLiteral("lblCash"), QString(),
                               Twips::ToRect(2640, 4440, 1755, 315), bold1125, clientArea_);
    MakeScoreBox(totalScoreBox_, 0x00FF0000);

    statusLine_ =
        MakeLabel(QStringLiteral("lblStatus"), QString(), Twips::ToRect(120, 4740, 4935, 555),
                  Font(kTimes, 11.25, true, true), clientArea_);
    // Centred across the line, from the top down like the other captions: a one-line message sits
    // where the first line of a two-line one starts.
    statusLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    statusLine_->setWordWrap(true);
    statusLine_->setAccessibleName(tr("Status"));
    // Two lines hold most texts; a longer one opens whole on a click (the tool tip has it too).
    new StatusLineReader(*statusLine_);

    // Starts at the client area's top: any higher cuts off the tops of its letters in this font.
    categoryHeading_ =
        MakeLabel(QStringLiteral("Label1"), tr("Category"), Twips::ToRect(6480, 0, 1635, 315),
                  Font(kTimes, 12, true, false), clientArea_);
    categoryHeading_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    categoryCaption_ =
        MakeLabel(QStringLiteral("lblCategory"), QString(), Twips::ToRect(5220, 240, 4215, 555),
                  Font(kTimes, 18, false, true), clientArea_);
    categoryCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    letterRow_ = new QWidget(clientArea_);
    letterRow_->setObjectName(QStringLiteral("picLetters"));
    letterRow_->setGeometry(0, Twips::ToPixels(kClientHeight - 675), Twips::ToPixels(kClientWidth),
                            Twips::ToPixels(675));
    letterRow_->setFont(Font(kTimes, 20.25, false, true));
    for (int i = 0; i < LetterCount; ++i) {
        auto* button = new SoftLetterButton(QString(QChar('A' + i)), letterRow_);
        button->setObjectName(QStringLiteral("cmdLetter%1").arg(i));
        button->setGeometry(Twips::ToRect(60 + 360 * i, 120, 315, 375));
        button->SetFont(WindowMetrics::BoardFont());
        button->SetForeColour(Colours::Red);
        button->OnClick(i, [this](int index) { PlayLetter(index); });
        letterButtons_[static_cast<std::size_t>(i)] = button;
    }
}

void MainWindow::BuildMenus() {
    // The menus keep the desktop's own font; the window's font is the board's. Every property is
    // set, not just those the desktop names: the rest would be inherited from the window, which
    // drew the menu bar in the board's italic (and loaded a whole italic face for it).
    QFont menuFont = QApplication::font("QMenuBar");
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);
    QMenu* gameMenu = menuBar()->addMenu(tr("&Game"));
    gameMenu_ = gameMenu;
    QAction* newGameAction = gameMenu->addAction(tr("&New Game"));
    newGameAction->setObjectName(QStringLiteral("mnuFileNewGame"));
    newGameAction->setShortcut(Qt::Key_F2);
    connect(newGameAction, &QAction::triggered, this, &MainWindow::PlayNewGame);
    QAction* friendAction = gameMenu->addAction(tr("Puzzle for a &Friend…"));
    friendAction->setObjectName(QStringLiteral("mnuFileFriendPuzzle"));
    connect(friendAction, &QAction::triggered, this, &MainWindow::PlayFriendsPuzzle);
    // Keys for a player who hears the game: neither a letter, Enter, F1 nor F2.
    QAction* readBoardAction = gameMenu->addAction(tr("Read the &Board Aloud"));
    readBoardAction->setObjectName(QStringLiteral("mnuFileReadBoard"));
    readBoardAction->setShortcut(Qt::Key_F3);
    connect(readBoardAction, &QAction::triggered, this, [this] { Speak(narrator_->BoardText()); });
    QAction* readScoresAction = gameMenu->addAction(tr("Read the &Scores Aloud"));
    readScoresAction->setObjectName(QStringLiteral("mnuFileReadScores"));
    readScoresAction->setShortcut(Qt::Key_F4);
    connect(readScoresAction, &QAction::triggered, this,
            [this] { Speak(narrator_->ScoresText()); });
    gameMenu->addSeparator();
    QAction* exitAction = gameMenu->addAction(tr("E&xit Gallowby"));
    exitAction->setObjectName(QStringLiteral("mnuFileExit"));
    exitAction_ = exitAction;
    // Ctrl+Q as on every desktop, whatever key scheme the platform theme names.
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    QMenu* categoriesMenu = menuBar()->addMenu(tr("&Categories"));
    QAction* editCategoriesAction = categoriesMenu->addAction(tr("&Edit Categories..."));
    editCategoriesAction->setObjectName(QStringLiteral("mnuCatEdit"));
    connect(editCategoriesAction, &QAction::triggered, this, &MainWindow::EditCategories);
    categoriesMenu->addSeparator();
    QAction* categoryOptionsAction = categoriesMenu->addAction(tr("Category &Options..."));
    categoryOptionsAction->setObjectName(QStringLiteral("mnuCatOptions"));
    connect(categoryOptionsAction, &QAction::triggered, this, &MainWindow::ChooseCategories);
    // The folder is filled once; categories shipped by a later version reach it only from here.
    QAction* addShippedAction = categoriesMenu->addAction(tr("Add &Shipped Categories..."));
    addShippedAction->setObjectName(QStringLiteral("mnuCatAddShipped"));
    connect(addShippedAction, &QAction::triggered, this, [this] {
        LibraryDialogs::AddShippedCategories(this, categories_,
                                             ProgramFiles::ShippedCategoriesFolder(), language_);
        RefillJukebox();
    });

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction* helpContentsAction = helpMenu->addAction(tr("&Contents..."));
    helpContentsAction->setObjectName(QStringLiteral("mnuHelpContents"));
    helpContentsAction->setShortcut(Qt::Key_F1);
    connect(helpContentsAction, &QAction::triggered, this, &MainWindow::ShowHelpContents);
    helpMenu->addSeparator();
    QAction* gamesWebSiteAction = helpMenu->addAction(tr("&Quorrix Games Web Site..."));
    gamesWebSiteAction->setObjectName(QStringLiteral("mnuHelpQuorrixGames"));
    connect(gamesWebSiteAction, &QAction::triggered, this,
            [this] { WebLink::OpenGamesWebSite(this); });
    QAction* aboutAction = helpMenu->addAction(tr("&About..."));
    aboutAction->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::EditCategories() {
    LibraryDialogs::EditCategories(this, categories_, recoveryFolder_);
    // However the dialog closed, categories may have been added, switched or emptied.
    RefillJukebox();
}

void MainWindow::OfferRecoveredEdits() {
    if (recoveryFolder_.empty()) {
        return;
    }
    LibraryDialogs::OfferRecoveredEdits(this, categories_, recoveryFolder_);
    RefillJukebox();
}

void MainWindow::ChooseCategories() {
    LibraryDialogs::CategoryOptions(this, categories_);
    RefillJukebox();
}

void MainWindow::PlayFriendsPuzzle() {
    QtPrompter prompter;
    FriendPuzzleDialog dialog(prompter, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    friendSource_->PlayNext(dialog.Phrase(), dialog.Category());
    PlayNewGame();
}

void MainWindow::ShowHelpContents() {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>(this, helpFile_);
    }
    help_->ShowContents();
}

void MainWindow::ShowAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Changes a full disk or a read-only folder refused are settled first: the player may stay.
    if (!endingWithoutAsking_ && !recoveryFolder_.empty() &&
        !LibraryDialogs::SettleUnsavedCategories(this, categories_, recoveryFolder_)) {
        event->ignore();
        return;
    }
    // Unloading releases the help object, which closes its window with the game.
    help_.reset();
    if (playerMenu_ != nullptr) {
        playerMenu_->SaveWindowPosition();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::EndWithoutAsking() {
    endingWithoutAsking_ = true;
    close();
    // Leaves every event loop, the open dialogs' too; one a dialog opens later returns at once.
    QCoreApplication::exit(0);
}

void MainWindow::Load() {
    helpFile_ = QFile::decodeName(ProgramFiles::HelpFile().c_str());
    gallows_->SetTreePicture(QStringLiteral(":/BITMAP/GALLOWS"),
                             QStringLiteral(":/BITMAP/GALLOWS_CUTOUT"));
    gallows_->ShowPicture(true);
    missSound_ = ResourceBytes(QStringLiteral(":/WAVE/%1").arg(kMissSound));
    hitSound_ = ResourceBytes(QStringLiteral(":/WAVE/%1").arg(kHitSound));
    round_->ShowInitialState();
    setWindowTitle(tr("Gallowby"));
    const std::string notice = CategoryStartup::AddCategoryFiles(categories_);
    RefillJukebox();
    PlayNewGame();
    if (!notice.empty()) {
        // More useful than the general "nothing to play" line: it names the folder and the reason,
        // or which files were left out and why.
        ShowFolderNotice(notice);
    }
}

BoardArea MainWindow::PhraseArea() {
    BoardArea area;
    area.right = Twips::ToPixels(kBoardRight) - WindowMetrics::kCellGap;
    area.bottom = Twips::ToPixels(kBoardBottom) - WindowMetrics::kCellGap;
    area.scrollBarWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return area;
}

void MainWindow::RefillJukebox() {
    jukebox_.ResetList();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        // The Solve button is the window's default button, whatever its role.
        if (solveButton_->isEnabled()) {
            solveButton_->click();
        }
        return;
    }
    if (modifiers == Qt::NoModifier && event->text().size() == 1) {
        TypeLetter(event->text().at(0));
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::TypeLetter(QChar typed) {
    // A used letter is ignored by the round; the player still hears that it was used.
    if (const std::optional<int> index = LetterKey::IndexOf(typed.unicode())) {
        PlayLetter(*index);
    }
}

void MainWindow::PlayNewGame() {
    round_->NewGame();
}

void MainWindow::PlayLetter(int index) {
    round_->LetterClick(index);
}

void MainWindow::PlaySolve() {
    round_->SolveClick();
    if (solveAsked_) {
        RunSolveDialog();
    }
}

void MainWindow::RunSolveDialog() {
    const PhraseBoard board = std::move(*solveAsked_);
    solveAsked_.reset();
    SolveDialog dialog(board, *fonts_, this);
    dialog.exec();
    round_->AnswerSolve(dialog.Result());
}

void MainWindow::Speak(const std::string& text) {
    Announcer::Of(this).Announce(QString::fromStdString(text));
}

bool MainWindow::event(QEvent* event) {
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        emit FirstPainted();
    }
    return result;
}

// --- RoundView ---------------------------------------------------------------------------------

void MainWindow::SetTotalScoreCaption(const std::string& text) {
    totalScoreBox_->setText(QString::fromStdString(text));
    totalScoreBox_->setAccessibleName(tr("Total") + QString::fromStdString(text));
}

void MainWindow::SetRoundScoreCaption(const std::string& text) {
    roundScoreBox_->setText(QString::fromStdString(text));
    roundScoreBox_->setAccessibleName(tr("This Round") + QString::fromStdString(text));
}

void MainWindow::SetCategoryCaption(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    categoryCaption_->setText(shown);
    categoryCaption_->setAccessibleName(tr("Category ") + shown);
}

void MainWindow::StatusChanged(const PlayerText& text) {
    ShowStatus(InPlayerLanguage(text));
}

void MainWindow::ShowFolderNotice(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    ShowStatus(text);
    Announcer::Of(this).Announce(text);
}

void MainWindow::UsePlayerFiles(PlayerSettings& settings, PlayRecordKeeper& record) {
    playerMenu_ = new PlayerMenu(*this, *gameMenu_, exitAction_, settings, record,
                                 [this](const QString& note) { AddNote(note); });
    playerMenu_->RestoreWindowPosition();
    connect(this, &MainWindow::FirstPainted, playerMenu_, &PlayerMenu::KeepRestoredWindowOnScreen);
    recorder_ = std::make_unique<RoundRecorder>(*round_, record,
                                                [this](const QString& note) { AddNote(note); });
    for (const QString& note :
         {settings.ProblemNote(), StatisticsDialog::Note(record.LoadReport())}) {
        if (!note.isEmpty()) {
            AddNote(note);
        }
    }
}

void MainWindow::AddNote(const QString& note) {
    const QString now = statusLine_->toolTip();
    ShowStatus(now.isEmpty() ? note : now + QLatin1Char(' ') + note);
    Announcer::Of(this).Announce(note);
}

void MainWindow::ShowStatus(const QString& text) {
    // Quoted text (a folder's path) is kept whole on one line: a word joiner after each of its
    // characters leaves the line no place to break it. Tool tip and screen readers get the text
    // as it is.
    QString shown;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QChar(0x201C)) {
            quoted = true;
        } else if (c == QChar(0x201D)) {
            quoted = false;
        }
        shown += c;
        if (quoted && !c.isHighSurrogate()) {
            shown += QChar(0x2060);
        }
    }
    statusLine_->setText(shown);
    statusLine_->setToolTip(text);
    statusLine_->setAccessibleDescription(text);
}

void MainWindow::ShowGameOver(bool visible) {
    gallows_->ShowGameOver(visible);
}

void MainWindow::ShowNewGameNotice(bool visible) {
    gallows_->ShowNewGameNotice(visible);
}

void MainWindow::SetLetterEnabled(int index, bool enabled) {
    letterButtons_.at(static_cast<std::size_t>(index))->SetEnabled(enabled);
}

void MainWindow::SetLetterForeColour(int index, ColourValue colour) {
    letterButtons_.at(static_cast<std::size_t>(index))->SetForeColour(colour);
}

void MainWindow::SetSolveCaption(const PlayerText& text) {
    solveButton_->setText(InPlayerLanguage(text));
}

void MainWindow::SetSolveEnabled(bool enabled) {
    solveButton_->setEnabled(enabled);
}

void MainWindow::ShowGallowsPicture(bool visible) {
    gallows_->ShowPicture(visible);
}

void MainWindow::ShowRope(bool visible) {
    gallows_->ShowRope(visible);
}

void MainWindow::ShowFigurePart(int part, bool visible) {
    gallows_->ShowPart(part, visible);
}

void MainWindow::StartWinAnimation() {
    winAnimation_ = std::make_unique<AnimationClip>();
    AnimationClip* animation = winAnimation_.get();
    animation->SetParent(gallows_->ClientArea());
    animation->Move(10, 10);
    animation->SetAutoPlay(true);
    animation->SetCenter(false);
    animation->SetTransparent(false);
    animation->SetResourceNumber(kWinClip);
    if (animation->Window() != nullptr) {
        animation->Window()->setAccessibleName(tr("Win animation"));
    }
    gallows_->SetWinShowing(true);
}

void MainWindow::StopWinAnimation() {
    winAnimation_.reset();
    gallows_->SetWinShowing(false);
}

void MainWindow::SetSoundPlayer(SoundPlayer* player) {
    delete sounds_;
    player->setParent(this);
    sounds_ = player;
}

void MainWindow::PlaySound(const QByteArray& wave) {
    if (playerMenu_ == nullptr || playerMenu_->SoundOn()) {
        sounds_->Play(wave);
    }
}

void MainWindow::ClearBoard() {
    phraseView_->Clear();
}

void MainWindow::DrawBoard(const PhraseBoard& phraseBoard) {
    phraseView_->Draw(phraseBoard);
}

void MainWindow::SetBoardDescription(const PlayerText& text) {
    clientArea_->setAccessibleName(InPlayerLanguage(text));
}

// --- RoundListener -----------------------------------------------------------------------------

void MainWindow::RoundStarted() {
    solveButton_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::LetterFound(int, const std::vector<int>&, std::int32_t) {
    PlaySound(hitSound_);
}

void MainWindow::LetterMissed(int, int) {
    PlaySound(missSound_);
}

void MainWindow::SolveAsked(const PhraseBoard& board) {
    solveAsked_ = board;
}

void MainWindow::RoundEnded(const RoundEnd& end) {
    ended_ = end;
}

// After the round's listeners heard how the round ended (the record counted it).
void MainWindow::ActionDone() {
    const std::optional<RoundEnd> ended = std::exchange(ended_, std::nullopt);
    if (!ended) {
        return;
    }
    if (ended->bySolving) {
        // The solve dialog has closed: the board, and Enter for the next round, are here again.
        raise();
        activateWindow();
        solveButton_->setFocus(Qt::OtherFocusReason);
    } else if (ended->outcome == PlayRecord::Outcome::Lost) {
        // Paints the revealed phrase at once; input waits, so no key or click can start anything
        // meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
