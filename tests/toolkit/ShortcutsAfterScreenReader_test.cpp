// Keys pressed quickly while a screen reader holds them act in the order they were pressed. The
// screen reader's part is played by a stand-in for Qt's AT-SPI bridge that holds every key event
// the window system delivers and posts copies back when told, as the bridge does once the reader
// has answered. The real bridge with Debian's Orca is tested by tests/a11y/orca_speech_test.py.
#include "ShortcutsAfterScreenReader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Takes every key press and release as the window system sends it, as Qt's bridge does while a
// screen reader listens, and posts copies to the same receivers on HandBack().
class HoldingBridge : public QObject {
public:
    void HandBack() {
        for (auto& [receiver, copy] : held_) {
            if (receiver) {
                QCoreApplication::postEvent(receiver, copy.release());
            }
        }
        held_.clear();
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.emplace_back(receiver, std::make_unique<QKeyEvent>(key->type(), key->key(),
                                                                 key->modifiers(), key->text()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
};

enum class Installed { BridgeFirst, FilterFirst };

// A window with a Categories menu (Alt+C) and a text field with the focus, under the filter.
class ShortcutsAfterScreenReaderTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QMainWindow>();
        categories = window->menuBar()->addMenu(QStringLiteral("&Categories"));
        categories->addAction(QStringLiteral("&Edit Categories..."));
        field = new QLineEdit(window.get());
        window->setCentralWidget(field);
        window->resize(300, 200);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
    }

    void TearDown() override {
        qApp->removeEventFilter(&bridge);
        qApp->removeEventFilter(&filter);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        window.reset();
    }

    void InstallWithBridge(Installed order) {
        // Of two event filters the one installed last sees an event first.
        if (order == Installed::BridgeFirst) {
            qApp->installEventFilter(&bridge);
            qApp->installEventFilter(&filter);
        } else {
            qApp->installEventFilter(&filter);
            qApp->installEventFilter(&bridge);
        }
    }

    // Presses Alt, C, lets go of C and Alt, as the window system reports them.
    void AltC() { QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier); }

    bool CategoriesOpen() const { return QApplication::activePopupWidget() == categories; }

    HoldingBridge bridge;
    // Accessibility is on, as it is with a screen reader running.
    ShortcutsAfterScreenReader filter{[] { return true; }};
    std::unique_ptr<QMainWindow> window;
    QMenu* categories = nullptr;
    QLineEdit* field = nullptr;
};

// Qt's bridge installs its filter anew whenever a reader registers for events, so it may come
// before or after this one.
class HeldKeysTest : public ShortcutsAfterScreenReaderTest,
                     public testing::WithParamInterface<Installed> {};

TEST_P(HeldKeysTest, AltCOpensTheMenuOnceTheReaderHandsTheKeysBack) {
    InstallWithBridge(GetParam());
    AltC();
    bridge.HandBack();
    EXPECT_TRUE(CategoriesOpen()) << "the Alt press, handed back late, closed the menu";
}

TEST_P(HeldKeysTest, ALetterTypedBeforeAltCReachesTheFieldFirst) {
    InstallWithBridge(GetParam());
    QTest::keyClick(window->windowHandle(), Qt::Key_B);
    AltC();
    bridge.HandBack();
    EXPECT_EQ(field->text(), "b");
    EXPECT_TRUE(CategoriesOpen());
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, HeldKeysTest,
                         testing::Values(Installed::BridgeFirst, Installed::FilterFirst),
                         [](const testing::TestParamInfo<Installed>& info) {
                             return info.param == Installed::BridgeFirst ? "BridgeFirst"
                                                                         : "FilterFirst";
                         });

// With accessibility on but nothing holding the keys (no reader listens), the shortcut the filter
// kept back is tried as the press arrives, and letters still reach the field.
TEST_F(ShortcutsAfterScreenReaderTest, WithNothingHoldingTheKeysShortcutsAndLettersWork) {
    qApp->installEventFilter(&filter);
    QTest::keyClick(window->windowHandle(), Qt::Key_B);
    EXPECT_EQ(field->text(), "b");
    AltC();
    EXPECT_TRUE(CategoriesOpen());
}

} // namespace
