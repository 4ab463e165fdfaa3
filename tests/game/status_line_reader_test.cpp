// The status line shows two lines; a longer text there (the start-up notice naming every file
// left out) opens whole in a window of its own on a click.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "window_test_support.h"

using namespace windowtest;

namespace {

QDialog* OpenStatusWindow(const Game& game) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return game.window->findChild<QDialog*>(QStringLiteral("frmStatus"));
}

} // namespace

TEST(StatusLineReaderTest, ANoticeTooLongForTheLineOpensWholeOnAClick) {
    auto game = OnePuzzle("status-reader", "Abc");
    game->ShowActive();
    QLabel& line = *Named<QLabel>(*game->window, "lblStatus");
    std::string notice = "Not every category file could be used: ";
    for (int i = 1; i <= 30; ++i) {
        notice += "Films " + std::to_string(i) + ".pz cannot be read (Permission denied); ";
    }
    notice += "Films 31.pz cannot be read (Permission denied).";
    game->window->ShowFolderNotice(notice);
    ASSERT_GT(line.heightForWidth(line.width()), line.height()) << "the notice fits the line";
    EXPECT_EQ(line.cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(&line, Qt::LeftButton);
    QDialog* window = OpenStatusWindow(*game);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const auto* text = Named<QPlainTextEdit>(*window, "txtStatus");
    EXPECT_EQ(text->toPlainText().toStdString(), notice);
    EXPECT_TRUE(text->isReadOnly());

    // A second click brings the same window forward instead of opening another.
    QTest::mouseClick(&line, Qt::LeftButton);
    EXPECT_EQ(game->window->findChildren<QDialog*>(QStringLiteral("frmStatus")).size(), 1);
    window->close();
    EXPECT_EQ(OpenStatusWindow(*game), nullptr);
}

TEST(StatusLineReaderTest, AStatusThatFitsOpensNothing) {
    auto game = OnePuzzle("status-reader-short", "Abc");
    game->ShowActive();
    QLabel& line = *Named<QLabel>(*game->window, "lblStatus");
    game->window->ShowFolderNotice("No puzzles to play.");
    EXPECT_NE(line.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&line, Qt::LeftButton);
    EXPECT_EQ(OpenStatusWindow(*game), nullptr);
}
