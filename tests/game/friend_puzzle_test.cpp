// Game > Puzzle for a Friend: one player types a puzzle, the other plays it as a whole round, by
// keyboard alone; the puzzle is kept in no file, the round counts like any other, and the next one
// draws from the categories again. Refused puzzles are told why and can be mended.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>

#include "Announcer.h"
#include "FriendPuzzleDialog.h"
#include "PlayRecordKeeper.h"
#include "PlayerSettings.h"
#include "PosixFileSystem.h"
#include "Prompter.h"
#include "window_test_support.h"

namespace {

using testsupport::Named;
using windowtest::OnePuzzle;

// Key clicks on what has the keyboard focus in the active window, as a keyboard gives them; an open
// menu takes them first.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    QWidget* active = QApplication::activeWindow();
    QWidget* focus = active != nullptr ? active->focusWidget() : nullptr;
    return focus != nullptr ? focus : active;
}
void Keys(const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(KeyTarget(), c.toLatin1());
    }
}
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, modifiers);
}

// Runs `drive` once the friend's puzzle dialog has been shown, from inside its modal loop, then
// closes whatever `drive` left open. Made before the keys that open the dialog: the menu's popup
// runs events of its own, so a plain timer could fire before the dialog is there.
class WhenFriendDialogOpens : public QObject {
public:
    explicit WhenFriendDialogOpens(std::function<void(FriendPuzzleDialog&)> drive)
        : drive_(std::move(drive)) {
        qApp->installEventFilter(this);
    }
    ~WhenFriendDialogOpens() override { qApp->removeEventFilter(this); }
    bool Reached() const { return reached_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<FriendPuzzleDialog*>(watched);
        if (dialog != nullptr && event->type() == QEvent::Show && !reached_) {
            reached_ = true;
            QTimer::singleShot(0, this, [this, shown = QPointer<FriendPuzzleDialog>(dialog)] {
                if (shown != nullptr) {
                    // As a window manager gives a new dialog the keyboard.
                    QApplication::setActiveWindow(shown);
                    if (QTest::qWaitForWindowActive(shown)) {
                        drive_(*shown);
                    } else {
                        ADD_FAILURE() << "the dialog never became the active window";
                    }
                }
                if (shown != nullptr && shown->isVisible()) {
                    shown->reject();
                }
            });
        }
        return false;
    }

private:
    std::function<void(FriendPuzzleDialog&)> drive_;
    bool reached_ = false;
};

// Tells nothing to a person: keeps what it was asked to show and answers OK.
class NotingPrompter : public Prompter {
public:
    QString InputBox(QWidget*, const QString&, const QString&, const QString&) override {
        return QString();
    }
    Answer MsgBox(QWidget*, const QString& text, const QString& title, Icon, Buttons) override {
        told << title + QStringLiteral(": ") + text;
        return Answer::OK;
    }
    QStringList told;
};

class FriendPuzzleGame : public ::testing::Test {
protected:
    void SetUp() override {
        game = OnePuzzle("friend-puzzle", "Jaws");
        settings = std::make_unique<PlayerSettings>(
            state.filePath(QStringLiteral("settings.ini")).toStdString());
        record = std::make_unique<PlayRecordKeeper>(std::make_shared<PosixFileSystem>(),
                                                    state.path().toStdString());
        game->window->UsePlayerFiles(*settings, *record);
        game->ShowActive();
        folderBefore = windowtest::ReadFile(game->categories.Folder() + "/Tests.pz");
    }

    QTemporaryDir state{QStringLiteral(GALLOWBY_TEST_TMP "/friend-puzzle-XXXXXX")};
    std::unique_ptr<windowtest::Game> game;
    std::unique_ptr<PlayerSettings> settings;
    std::unique_ptr<PlayRecordKeeper> record;
    std::string folderBefore;
};

TEST_F(FriendPuzzleGame, IsTypedAndPlayedAsAWholeRoundByKeyboardAlone) {
    MainWindow& window = *game->window;
    game->Type("J");
    const int totalBefore = game->round().TotalScore();

    QString shownWhileTyped;
    WhenFriendDialogOpens typing([&](FriendPuzzleDialog& dialog) {
        Keys("Bob Cab");
        shownWhileTyped = Named<QLineEdit>(dialog, "phrase")->displayText();
        Key(Qt::Key_C, Qt::AltModifier);
        Keys("Guess Who");
        Key(Qt::Key_Return);
    });
    // Alt+G opens the Game menu, F its Puzzle for a Friend item.
    Key(Qt::Key_G, Qt::AltModifier);
    Key(Qt::Key_F);
    ASSERT_TRUE(typing.Reached());
    // The window manager gives the keyboard back to the main window; what waited is spoken then.
    game->ShowActive();
    QCoreApplication::processEvents();

    EXPECT_FALSE(shownWhileTyped.contains(QStringLiteral("Bob"))) << shownWhileTyped.toStdString();
    EXPECT_EQ(shownWhileTyped.size(), 7);
    EXPECT_EQ(game->round().CurrentPhrase(), "Bob Cab");
    EXPECT_EQ(Named<QLabel>(window, "lblCategory")->text(), "Guess Who");
    EXPECT_TRUE(Announcer::LastMessage(window).contains(QStringLiteral("Guess Who")))
        << Announcer::LastMessage(window).toStdString();
    EXPECT_EQ(record->Record().Played(), 1u) << "the round left for it was given up";

    game->Type("XBOCA");
    EXPECT_EQ(game->round().Phase(), RoundPhase::Won);
    // X missed (-100), B three times and C once (4 x 50), the last letter 200.
    EXPECT_EQ(game->round().RoundScore(), -100 + 4 * 50 + 200);
    EXPECT_EQ(game->round().TotalScore(), totalBefore - 100 + 4 * 50 + 200);
    EXPECT_EQ(record->Record().Won(), 1u);
    EXPECT_EQ(record->Record().Categories().at("Guess Who").wins, 1u);

    // Kept in no file; the next round draws from the categories again.
    EXPECT_EQ(windowtest::ReadFile(game->categories.Folder() + "/Tests.pz"), folderBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game->categories.Folder()), {}), 1);
    game->Press(Qt::Key_F2);
    EXPECT_EQ(game->round().CurrentPhrase(), "Jaws");
    EXPECT_EQ(Named<QLabel>(window, "lblCategory")->text(), "Tests");
}

TEST_F(FriendPuzzleGame, WithoutACategoryLineTheRoundHasACaptionOfItsOwn) {
    WhenFriendDialogOpens typing([&](FriendPuzzleDialog& dialog) {
        Named<QLineEdit>(dialog, "phrase")->setText(QStringLiteral("Abc"));
        Named<QPushButton>(dialog, "ok")->click();
    });
    Named<QAction>(*game->window, "mnuFileFriendPuzzle")->trigger();
    ASSERT_TRUE(typing.Reached());
    EXPECT_EQ(Named<QLabel>(*game->window, "lblCategory")->text(), "A Puzzle for You");
}

TEST_F(FriendPuzzleGame, CancelLeavesTheRoundOnTheBoardAsItWas) {
    game->Type("J");
    WhenFriendDialogOpens typing([&](FriendPuzzleDialog& dialog) {
        Keys("Secret");
        Key(Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    Named<QAction>(*game->window, "mnuFileFriendPuzzle")->trigger();
    ASSERT_TRUE(typing.Reached());
    EXPECT_EQ(game->round().CurrentPhrase(), "Jaws");
    EXPECT_FALSE(windowtest::LetterAt(*game->window, 'J' - 'A')->Enabled());
    EXPECT_EQ(record->Record().Played(), 0u);
}

// The puzzle editor's rules, with its words for each refusal; the dialog stays open to mend it.
TEST(FriendPuzzleDialogTest, RefusesWhatThePuzzleEditorRefusesAndSaysWhy) {
    const struct {
        const char* typed;
        const char* told; // the start of what the player is told
    } cases[] = {
        {"   ", "Blank Puzzle: You cannot have a blank puzzle."},
        {"Supercalifragilisticexpialidocious",
         "Invalid Puzzle: There are too many letters in one of the words"},
        {"Sushi \u65E5\u672C", "Invalid Characters: The text you typed contains characters that "
                               "a category file cannot hold: \u65E5 \u672C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        NotingPrompter prompter;
        FriendPuzzleDialog dialog(prompter);
        Named<QLineEdit>(dialog, "phrase")->setText(QString::fromUtf8(c.typed));
        Named<QPushButton>(dialog, "ok")->click();
        ASSERT_EQ(prompter.told.size(), 1);
        EXPECT_TRUE(prompter.told.front().startsWith(QString::fromUtf8(c.told)))
            << prompter.told.front().toStdString();
        EXPECT_NE(dialog.result(), QDialog::Accepted);

        Named<QLineEdit>(dialog, "phrase")->setText(QStringLiteral("  Caf\u00E9 Cr\u00E8me "));
        Named<QPushButton>(dialog, "ok")->click();
        EXPECT_EQ(prompter.told.size(), 1);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Phrase(), "Caf\u00E9 Cr\u00E8me");
    }
}

// The puzzle shows as dots until the one typing it asks to see it.
TEST(FriendPuzzleDialogTest, ThePuzzleIsHiddenUnlessShown) {
    NotingPrompter prompter;
    FriendPuzzleDialog dialog(prompter);
    auto* phrase = Named<QLineEdit>(dialog, "phrase");
    phrase->setText(QStringLiteral("Abc"));
    EXPECT_NE(phrase->displayText(), QStringLiteral("Abc"));
    Named<QCheckBox>(dialog, "show")->click();
    EXPECT_EQ(phrase->displayText(), QStringLiteral("Abc"));
    Named<QCheckBox>(dialog, "show")->click();
    EXPECT_NE(phrase->displayText(), QStringLiteral("Abc"));
}

} // namespace
