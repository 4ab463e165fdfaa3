// What a screen reader is shown for each message: a new object of role Notification named by the
// text, becoming visible, once the window is active and the event that made the messages is over.
// The platform of these tests has no AT-SPI bridge: the events are caught where Qt hands them to
// one (Orca's own reading of them is tested by tests/a11y/orca_speech_test.py).
#include "Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Shown {
    QAccessible::Role role;
    QString name;
    bool visible;
};

std::vector<Shown>* gShown = nullptr; // where the handler below records; set only by the fixture

void RecordShowing(QAccessibleEvent* event) {
    if (gShown == nullptr || event->type() != QAccessible::ObjectShow) {
        return;
    }
    QAccessibleInterface* shown = event->accessibleInterface();
    if (shown != nullptr && shown->role() == QAccessible::Notification) {
        gShown->push_back(
            {shown->role(), shown->text(QAccessible::Name), !shown->state().invisible});
    }
}

class AnnouncerTest : public testing::Test {
protected:
    void SetUp() override {
        gShown = &shown;
        previous = QAccessible::installUpdateHandler(RecordShowing);
        QAccessible::setActive(true);
        window = std::make_unique<QWidget>();
        window->resize(100, 100);
    }
    void TearDown() override {
        window.reset();
        QAccessible::installUpdateHandler(previous);
        QAccessible::setActive(false);
        gShown = nullptr;
    }
    void ShowActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Lets the event loop run what was posted, as it does once the current event is handled.
    static void FinishEvent() { QCoreApplication::processEvents(); }

    std::vector<Shown> shown;
    QAccessible::UpdateHandler previous = nullptr;
    std::unique_ptr<QWidget> window;
};

TEST_F(AnnouncerTest, EachEventsMessagesAreShownAsOneNewNotification) {
    ShowActive();
    Announcer& announcer = Announcer::Of(window.get());
    announcer.Announce(QStringLiteral("B: word 1, letter 1."));
    announcer.Announce(QString()); // nothing to say adds nothing
    announcer.Announce(QStringLiteral("Round won."));
    EXPECT_TRUE(shown.empty()) << "shown while the event that made it was still being handled";
    FinishEvent();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "B: word 1, letter 1. Round won.");
    EXPECT_TRUE(shown[0].visible);

    // The same text again is a new object shown anew: a reader speaks it again.
    announcer.Announce(QStringLiteral("Round won."));
    FinishEvent();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].name, "Round won.");
    EXPECT_EQ(Announcer::LastMessage(*window), "Round won.");
    EXPECT_EQ(&Announcer::Of(window.get()), &announcer) << "one announcer a window";
}

TEST_F(AnnouncerTest, AMessageForAnInactiveWindowWaitsUntilItIsActive) {
    Announcer::Of(window.get()).Announce(QStringLiteral("New round."));
    FinishEvent();
    EXPECT_TRUE(shown.empty());
    ShowActive();
    FinishEvent();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "New round.");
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
