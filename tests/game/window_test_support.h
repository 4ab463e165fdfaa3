// Shared set-up of the window tests: a program folder of category files under the build tree, the
// library objects over it, the main window playing from them, and a way to drive the modal solve
// dialog with key events from inside its own event loop.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoardSurface.h"
#include "CategoryLibrary.h"
#include "GallowsPicture.h"
#include "Jukebox.h"
#include "MainWindow.h"
#include "PhraseView.h"
#include "RandomSource.h"
#include "Round.h"
#include "SoftLetterButton.h"
#include "SolveDialog.h"
#include "named_control.h"

namespace windowtest {

using testsupport::Named;

// The letter button of index 0 ("A") .. 25 ("Z").
inline LetterButton* LetterAt(const MainWindow& window, int index) {
    return Named<SoftLetterButton>(window, QStringLiteral("cmdLetter%1").arg(index));
}

// The window of the win clip, while one plays; nullptr otherwise.
inline QLabel* WinClip(const MainWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("CAnimateWindow"));
}

inline std::string FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::path(GALLOWBY_TEST_TMP) / "game" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// A category file: one puzzle a line, CR LF, enabled.
inline void WriteCategory(const std::string& folder, const std::string& fileName,
                          const std::vector<std::string>& puzzles, bool enabled = true) {
    std::ofstream out(folder + "/" + fileName, std::ios::binary);
    for (const auto& puzzle : puzzles) {
        out << puzzle << "\r\n";
    }
    out << (enabled ? "CATEGORY=ON" : "CATEGORY=OFF") << "\r\n";
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The main window over its own folder, categories and jukebox (fixed seed).
struct Game {
    explicit Game(const std::string& folder)
        : categories(folder), random(7), jukebox(categories, random),
          window(std::make_unique<MainWindow>(categories, jukebox)) {}

    // Shows the window and makes it active, so that shortcuts such as F2 reach it.
    void ShowActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Types on the widget that has the keyboard focus, as a keyboard would.
    void Type(const QString& keys) {
        for (const QChar c : keys) {
            QTest::keyClick(Target(), c.toLatin1());
        }
    }
    void Press(Qt::Key key) { QTest::keyClick(Target(), key); }
    QWidget* Target() {
        QWidget* focus = window->focusWidget();
        return focus != nullptr && focus->isEnabled() ? focus : window.get();
    }

    Round& round() { return window->CurrentRound(); }
    // The status line as read: without the word joiners that keep a path on one line.
    QString Status() const {
        return Named<QLabel>(*window, "lblStatus")->text().remove(QChar(0x2060));
    }

    CategoryLibrary categories;
    RandomSource random;
    Jukebox jukebox;
    std::unique_ptr<MainWindow> window;
};

// A game of one category holding one puzzle, so every round plays that puzzle.
inline std::unique_ptr<Game> OnePuzzle(const std::string& name, const std::string& puzzle) {
    const std::string folder = FreshFolder(name);
    WriteCategory(folder, "Tests.pz", {puzzle});
    return std::make_unique<Game>(folder);
}

// Runs `drive` on the solve dialog once its modal loop is running. Whatever `drive` leaves open
// is closed afterwards, so a failing test cannot hang in the dialog.
inline void WhenSolveDialogOpens(std::function<void(SolveDialog&)> drive, bool* reached = nullptr) {
    QTimer::singleShot(0, [drive, reached] {
        auto* dialog = qobject_cast<SolveDialog*>(QApplication::activeModalWidget());
        if (reached != nullptr) {
            *reached = dialog != nullptr;
        }
        if (dialog == nullptr) {
            return;
        }
        drive(*dialog);
        if (dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
        }
    });
}

// Key clicks on the dialog's focused control (or the dialog itself once nothing holds the focus).
inline void TypeInDialog(SolveDialog& dialog, const QString& keys) {
    for (const QChar c : keys) {
        if (!dialog.isVisible()) {
            return;
        }
        QWidget* focus = dialog.focusWidget();
        QTest::keyClick(focus != nullptr && focus->isEnabled() ? focus : &dialog, c.toLatin1());
    }
}

} // namespace windowtest
