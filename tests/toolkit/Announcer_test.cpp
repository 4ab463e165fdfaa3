// What a screen reader is shown for each message: a new object of role Notification named by the
// text, in a message area of role StatusBar, becoming visible once the window is active and the
// event that made the messages is over; a dialog's messages in its owner's area. Orca's own
// reading of these objects is tested by tests/a11y/orca_speech_test.py.
#include "Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AnnouncerTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(100, 100);
    }
    void ShowActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Lets the event loop run what was posted, as it does once the current event is handled.
    static void FinishEvent() { QCoreApplication::processEvents(); }

    // The newest message as a screen reader finds it.
    QAccessibleInterface* Newest() const {
        auto* newest = const_cast<QWidget*>(Announcer::Newest(*window));
        return newest != nullptr ? QAccessible::queryAccessibleInterface(newest) : nullptr;
    }

    std::unique_ptr<QWidget> window;
};

TEST_F(AnnouncerTest, EachEventsMessagesAreShownAsOneNewNotification) {
    ShowActive();
    Announcer& announcer = Announcer::Of(window.get());
    announcer.Announce(QStringLiteral("B: word 1, letter 1."));
    announcer.Announce(QString()); // nothing to say adds nothing
    announcer.Announce(QStringLiteral("Round won."));
    EXPECT_EQ(Newest(), nullptr) << "shown while the event that made it was still being handled";
    FinishEvent();
    QAccessibleInterface* first = Newest();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::Notification);
    EXPECT_EQ(first->text(QAccessible::Name), "B: word 1, letter 1. Round won.");
    EXPECT_TRUE(Announcer::Newest(*window)->isVisible());
    EXPECT_FALSE(first->state().invisible);
    // In a status bar, Orca speaks the text without the word "notification".
    ASSERT_NE(first->parent(), nullptr);
    EXPECT_EQ(first->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(first->parent()->object()->parent(), window.get());
    const QWidget* firstWidget = Announcer::Newest(*window);

    // The same text again is a new object shown anew, so that a reader speaks it again.
    announcer.Announce(QStringLiteral("Round won."));
    FinishEvent();
    QAccessibleInterface* second = Newest();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->text(QAccessible::Name), "Round won.");
    EXPECT_TRUE(Announcer::Newest(*window)->isVisible());
    EXPECT_FALSE(firstWidget->isVisible()) << "the area shows only the newest message";
    EXPECT_EQ(second->parent()->object(), first->parent()->object()) << "one area a window";
    EXPECT_EQ(&Announcer::Of(window.get()), &announcer) << "one announcer a window";
}

// Orca reads a dialog's title and text before every message shown in the dialog.
TEST_F(AnnouncerTest, ADialogsMessagesAreShownInItsOwnersArea) {
    window->show();
    auto* dialog = new QDialog(window.get());
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    Announcer::Of(dialog).Announce(QStringLiteral("O right."));
    FinishEvent();
    const QWidget* message = Announcer::Newest(*dialog);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(Announcer::LastMessage(*dialog), "O right.");
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->window(), window.get());
    EXPECT_EQ(dialog->findChild<QWidget*>(Announcer::AreaObjectName()), nullptr);
}

TEST_F(AnnouncerTest, AMessageForAnInactiveWindowWaitsUntilItIsActive) {
    Announcer::Of(window.get()).Announce(QStringLiteral("New round."));
    FinishEvent();
    EXPECT_EQ(Announcer::Newest(*window), nullptr);
    ShowActive();
    FinishEvent();
    EXPECT_EQ(Announcer::LastMessage(*window), "New round.");
}

TEST_F(AnnouncerTest, OnlyTheLastFewMessagesAreKept) {
    ShowActive();
    for (int i = 0; i < 20; ++i) {
        Announcer::Of(window.get()).Announce(QString::number(i));
        FinishEvent();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto kept = window->findChildren<QWidget*>(Announcer::MessageObjectName());
    EXPECT_LE(kept.size(), 4);
    EXPECT_EQ(Announcer::LastMessage(*window), "19");
}

} // namespace
