// Keys act in the order they were pressed while a screen reader listens. Qt's AT-SPI bridge (Qt
// 6.4) holds back every key press and release until the reader has seen it (or 100 ms have gone
// by) and then posts a copy of it. Shortcuts do not wait: Qt matches them as the key comes from the
// window system, before the bridge takes the press. So Alt+C opened the Categories menu while the
// Alt press was still with the reader, and the Alt press, handed back a moment later, reached the
// open menu, which closes on Alt: the menu flashed open and shut. A letter typed just before Alt+C
// went the same way, into the menu instead of the game.
//
// While the reader holds key presses, this application event filter keeps the shortcuts for the
// press's return: the copy the bridge hands back is matched against the shortcuts as Qt matches
// any posted key press, in order, and the reader hears every key, Alt+C included. Where nothing
// holds the presses, it leaves them alone. Install it on the application; it sees every key.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;

class ShortcutsAfterScreenReader : public QObject {
    Q_OBJECT
public:
    // `readerListens` tells whether accessibility is on, so that a screen reader may hold the
    // keys; it is Qt's own view of it unless a test stands in for the reader.
    explicit ShortcutsAfterScreenReader(std::function<bool()> readerListens = DefaultReaderListens,
                                        QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    static bool DefaultReaderListens();
    bool KeepShortcutOfNewPress();
    // The press came past the screen reader: its shortcut, kept for it, is tried now.
    bool DeliverWithShortcut(QObject* receiver, QKeyEvent& press);

    std::function<bool()> readerListens_;
    // Whether the reader held the last key press; a screen reader holds them from the start.
    bool readerHoldsPresses_ = true;
    // Whether the newest press's shortcut waits for the press to come back.
    bool shortcutKept_ = false;
};
