// Exit with puzzles a save could not write: the window asks before it closes, stays open when the
// question is closed, and Quit and Keep closes it with the changes in a recovery record. A stop
// signal's end asks nothing.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>

#include "PosixFileSystem.h"
#include "RecoveryRecord.h"
#include "window_test_support.h"

namespace {

using windowtest::OnePuzzle;

class QuitUnsavedTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = OnePuzzle("quit-unsaved", "Abc");
        game->window->SetRecoveryFolder(State());
        // Changes that are not in the file, as after a save the disk refused.
        game->categories.Item("Tests")->SetPhrases({"Abc", "Def"});
        game->ShowActive();
    }
    std::string State() const { return state.path().toStdString(); }
    std::vector<RecoveryRecord::LeftBehind> Records() const {
        return RecoveryRecord::FindLeftBehind(std::make_shared<PosixFileSystem>(), State());
    }
    // Closes the window as Exit does, pressing `button` on the question that comes; answers
    // whether a question came.
    bool CloseAnswering(const QString& button) {
        bool asked = false;
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            asked = box != nullptr;
            if (box == nullptr) {
                return;
            }
            for (QAbstractButton* each : box->buttons()) {
                if (each->text() == button) {
                    each->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << button.toStdString();
            box->reject();
        });
        answer.start(0);
        game->window->close();
        return asked;
    }

    QTemporaryDir state{QStringLiteral(GALLOWBY_TEST_TMP "/quit-unsaved-state-XXXXXX")};
    std::unique_ptr<windowtest::Game> game;
};

TEST_F(QuitUnsavedTest, ClosingTheQuestionStaysAndQuitAndKeepEndsWithARecord) {
    EXPECT_TRUE(CloseAnswering(QStringLiteral("Cancel")));
    EXPECT_TRUE(game->window->isVisible());

    EXPECT_TRUE(CloseAnswering(QStringLiteral("&Quit and Keep")));
    EXPECT_FALSE(game->window->isVisible());
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].content.category, "Tests");
    EXPECT_EQ(records[0].content.changes.AddedPuzzles(), std::vector<std::string>{"Def"});
}

// Run last in its process, as ctest runs each case: the end leaves every later event loop at once.
TEST_F(QuitUnsavedTest, AStopSignalsEndAsksNothing) {
    // A question would be closed, which keeps the window open.
    QTimer closeAnyQuestion;
    closeAnyQuestion.setSingleShot(true);
    QObject::connect(&closeAnyQuestion, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->reject();
        }
    });
    closeAnyQuestion.start(0);
    game->window->EndWithoutAsking();
    EXPECT_FALSE(game->window->isVisible());
}

} // namespace
