// Shared set-up of the library dialog tests: a program folder of category files under the build
// tree, a prompter that answers every input and message box from a script and records what it was
// shown, and a way to drive a dialog from inside its own modal loop.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "CategoryLibrary.h"
#include "Prompter.h"
#include "library_support.h"
#include "named_control.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace editortest {

using testsupport::Named;

// The library tests' fixtures serve here too: a fresh folder per test, whole-file reads and
// writes past the code under test, and an immutable folder for the failure paths.
using ProgramFolder = testsupport::TempFolder;
using testsupport::ImmutableFolder;
using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::WriteFile;

// One box as the prompter was asked to show it.
struct Box {
    enum class Kind { Input, Message, File };
    Kind kind;
    QString text; // the prompt of an input box, the text of a message box, a file dialog's filter
    QString title;
    QString defaultText; // input boxes; the suggested file of a file dialog for writing
    Prompter::Icon icon = Prompter::Icon::Information;
    Prompter::Buttons buttons = Prompter::Buttons::OK;
    QWidget* owner = nullptr;
};
std::ostream& operator<<(std::ostream& out, const Box& box);

// Answers each box from a queue of expected boxes, in order, matched by kind and title. A box that
// the script did not expect fails the test and is answered as Cancel (empty text) or No, which
// makes every dialog change nothing.
class ScriptedPrompter : public Prompter {
public:
    // The next box is an input box titled `title`; the player types `typed` (empty: Cancel).
    ScriptedPrompter& Type(const QString& title, const QString& typed);
    // The next box is a message box titled `title`; the player presses `answer`.
    ScriptedPrompter& Press(const QString& title, Answer answer = Answer::OK);
    // The next box is a file dialog titled `title`; the player picks `path` (empty: Cancel).
    ScriptedPrompter& Choose(const QString& title, const QString& path);

    QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    Answer MsgBox(QWidget* owner, const QString& text, const QString& title, Icon icon,
                  Buttons buttons) override;
    QString OpenFileName(QWidget* owner, const QString& title, const QString& filter) override;
    QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                         const QString& filter) override;

    // Every box shown, in order.
    std::vector<Box> shown;
    // Scripted boxes that never came.
    std::size_t Pending() const { return script_.size(); }
    // The last box shown; fails the test when none was.
    const Box& Last() const;
    // The message boxes shown since the call before (or the start).
    std::vector<Box> TakeMessages();

private:
    QString FileDialog(QWidget* owner, const QString& title, const QString& suggested,
                       const QString& filter);

    struct Step {
        Box::Kind kind;
        QString title;
        QString typed;
        Answer answer;
    };
    std::deque<Step> script_;
    std::size_t taken_ = 0;
};

// The rows of a list, list widget or list view, read through its model.
// The text of every row, top to bottom.
QStringList Rows(const QAbstractItemView& list);
// Makes the first row whose text is `text` the current (and selected) row; false when there is
// none.
bool SelectRow(QAbstractItemView& list, const QString& text);
int RowCount(const QAbstractItemView& list);
void SetCurrentRow(QAbstractItemView& list, int row);
// The current row, or -1.
int CurrentRow(const QAbstractItemView& list);
QString CurrentText(const QAbstractItemView& list);
// The texts of the selected rows.
QStringList SelectedRows(const QAbstractItemView& list);

// Category files of a test's program folder, added to the collection in the given order.
struct CategoryFile {
    std::string name; // Windows-1252 bytes
    std::string content;
};
void AddAll(CategoryLibrary& categories, const std::string& folder,
            const std::vector<CategoryFile>& files);

// The player comes back to `window` from another program: it becomes the active window, and what
// it queued for that has run.
void Activate(QWidget& window);

// The file content for `puzzles` with the marker line, CR LF throughout.
std::string FileOf(const std::vector<std::string>& puzzles, bool enabled = true);

// Runs `drive` on the dialog of type `Dialog` once a modal loop is running (make it before the call
// that opens the dialog). Whatever is still open afterwards is rejected, so a failing test cannot
// hang. The timer belongs to this object: when no modal loop ran, it dies with it instead of firing
// in a later test.
template <typename Dialog> class WhenModalOpens {
public:
    explicit WhenModalOpens(std::function<void(Dialog&)> drive) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this, drive] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<Dialog*>(modal);
            reached_ = dialog != nullptr;
            if (dialog == nullptr) {
                ADD_FAILURE() << "expected a modal " << Dialog::staticMetaObject.className()
                              << ", found "
                              << (modal != nullptr ? modal->metaObject()->className() : "none");
                if (auto* other = qobject_cast<QDialog*>(modal)) {
                    other->reject();
                }
                return;
            }
            drive(*dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        timer_.start(0);
    }
    WhenModalOpens(const WhenModalOpens&) = delete;
    WhenModalOpens& operator=(const WhenModalOpens&) = delete;

    // True once the dialog came up and was driven.
    bool Reached() const { return reached_; }

private:
    QTimer timer_;
    bool reached_ = false;
};

// A test with a program folder and a scripted prompter that checks, at the end, that every
// scripted box came, and that no window was left open.
class EditorTest : public ::testing::Test {
protected:
    void TearDown() override;

    ProgramFolder folder;
    ScriptedPrompter prompter;
};

} // namespace editortest
