// A long step of Import... (reading a list of millions of lines, sorting it against a category)
// runs on a thread of its own, so that the windows keep painting and taking keys meanwhile. A step
// that ends within a blink shows nothing; a longer one shows a window with what is being done, how
// far it has come, and Cancel.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;
class TaskProgress;

class ImportProgressWindow {
    Q_DECLARE_TR_FUNCTIONS(ImportProgressWindow)

public:
    using Work = std::function<void(TaskProgress&)>;

    // A step that takes longer than this shows the window.
    static constexpr int kShowAfterMs = 300;
    // The window shows at most this many characters of a file's name.
    static constexpr qsizetype kShownCharacters = 40;

    // Runs `work` on its own thread while `text` says what it does; the window, when it comes, is
    // modal over `owner`. True when the work ran to its end (an exception it threw is thrown
    // here); false when the player cancelled: the work is asked to stop and left to end on its
    // own, so it must own everything it touches, and what it leaves must not be used.
    static bool Run(QWidget* owner, const QString& text, Work work);

    // The window as Run shows it, before any progress.
    static std::unique_ptr<QProgressDialog> Make(QWidget* owner, const QString& text);

    // What the window says while the file `fileName` (without its folder) is read, and while its
    // lines are sorted against the puzzles of `category` (as the player reads its name).
    static QString ReadingText(const QString& fileName);
    static QString AddingText(const QString& category);
};
