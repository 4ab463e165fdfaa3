/*
 * Implements the support that the editor tests share: a prompter that answers boxes from a queue
 * of scripted steps, helpers that read and set the rows of item views through their models, and
 * the fixture's tear-down. Each prompter override first records the box in `shown` and then
 * compares the front of the script with it by kind and title. A match is consumed and answered. A
 * mismatch fails the test and returns an answer that declines. TakeMessages walks `shown` from an
 * index that it keeps between calls. TearDown checks that the script was used up and closes any
 * top-level window still visible.
 */
#include "editors_support.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace editortest {

namespace {

// Message leaves the switch and reaches the final return, so the switch still names every
// enumerator, and any other value also prints as a message box.
const char* KindName(Box::Kind kind) {
    switch (kind) {
    case Box::Kind::Input:
        return "input box";
    case Box::Kind::File:
        return "file dialog";
    case Box::Kind::Message:
        break;
    }
    return "message box";
}

} // namespace

// Prints, for example, input box "New Puzzle": "Enter your new puzzle." After the title comes the
// text field (the prompt, message or filter), not the default text.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << KindName(box.kind) << " \"" << box.title.toStdString() << "\": \""
               << box.text.toStdString() << "\"";
}

// Each scripting call appends one step and returns the prompter, so calls chain in the order the
// boxes must appear. An input step always carries OK, and an empty `typed` stands for Cancel
// because it is what InputBox returns.
ScriptedPrompter& ScriptedPrompter::Type(const QString& title, const QString& typed) {
    script_.push_back({Box::Kind::Input, title, typed, Answer::OK});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::Press(const QString& title, Answer answer) {
    script_.push_back({Box::Kind::Message, title, QString(), answer});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::Choose(const QString& title, const QString& path) {
    script_.push_back({Box::Kind::File, title, path, Answer::OK});
    return *this;
}

// The open and save dialogs share one matching path. An open dialog records an empty suggested
// name.
QString ScriptedPrompter::OpenFileName(QWidget* owner, const QString& title,
                                       const QString& filter) {
    return FileDialog(owner, title, QString(), filter);
}

QString ScriptedPrompter::SaveFileName(QWidget* owner, const QString& title,
                                       const QString& suggested, const QString& filter) {
    return FileDialog(owner, title, suggested, filter);
}

QString ScriptedPrompter::FileDialog(QWidget* owner, const QString& title, const QString& suggested,
                                     const QString& filter) {
    // The box is recorded before the script is checked, so an unexpected dialog still appears in
    // `shown` and in the failure text. The filter goes into `text` and the title into `title`.
    shown.push_back(
        {Box::Kind::File, filter, title, suggested, Icon::Information, Buttons::OK, owner});
    // Only the kind and the title are matched. The filter and the suggested name are never
    // compared with the script.
    if (script_.empty() || script_.front().kind != Box::Kind::File ||
        script_.front().title != title) {
        ADD_FAILURE() << "unexpected " << shown.back();
        return QString();
    }
    const QString path = script_.front().typed;
    script_.pop_front();
    return path;
}

QString ScriptedPrompter::InputBox(QWidget* owner, const QString& prompt, const QString& title,
                                   const QString& defaultText) {
    // As with file dialogs, the box is recorded first, and an unexpected one returns an empty
    // string, which callers treat as Cancel.
    shown.push_back(
        {Box::Kind::Input, prompt, title, defaultText, Icon::Information, Buttons::OK, owner});
    if (script_.empty() || script_.front().kind != Box::Kind::Input ||
        script_.front().title != title) {
        ADD_FAILURE() << "unexpected " << shown.back();
        return QString();
    }
    const QString typed = script_.front().typed;
    script_.pop_front();
    return typed;
}

Prompter::Answer ScriptedPrompter::MsgBox(QWidget* owner, const QString& text, const QString& title,
                                          Icon icon, Buttons buttons) {
    shown.push_back({Box::Kind::Message, text, title, QString(), icon, buttons, owner});
    // On a mismatch, a box that offers only OK gets OK, and every other button set gets No, so a
    // dialog that asked a question takes its declining branch.
    const Answer cancel = buttons == Buttons::OK ? Answer::OK : Answer::No;
    if (script_.empty() || script_.front().kind != Box::Kind::Message ||
        script_.front().title != title) {
        ADD_FAILURE() << "unexpected " << shown.back();
        return cancel;
    }
    const Answer answer = script_.front().answer;
    script_.pop_front();
    // The scripted answer must be one of the box's buttons. OK-only accepts OK, YesNo accepts Yes
    // or No, and RetryExportQuit accepts Retry, Export, Quit and also No. An answer that does not
    // fit fails the test, but the step is still consumed and the cancel answer is returned
    // instead.
    bool fits = answer == Answer::OK;
    if (buttons == Buttons::YesNo) {
        fits = answer == Answer::Yes || answer == Answer::No;
    } else if (buttons == Buttons::RetryExportQuit) {
        fits = answer == Answer::Retry || answer == Answer::Export || answer == Answer::Quit ||
               answer == Answer::No;
    }
    EXPECT_TRUE(fits) << "the script presses a button that " << shown.back() << " does not have";
    return fits ? answer : cancel;
}

const Box& ScriptedPrompter::Last() const {
    if (shown.empty()) {
        ADD_FAILURE() << "no box was shown";
        // A static empty message box is returned after the failure, so callers can read its fields
        // without a dangling reference.
        static const Box none{Box::Kind::Message, {}, {}, {}, {}, {}, nullptr};
        return none;
    }
    return shown.back();
}

std::vector<Box> ScriptedPrompter::TakeMessages() {
    std::vector<Box> messages;
    // `taken_` persists across calls, so each call returns only the message boxes recorded since
    // the previous call. Input and file boxes advance the index but are left out.
    for (; taken_ < shown.size(); ++taken_) {
        if (shown[taken_].kind == Box::Kind::Message) {
            messages.push_back(shown[taken_]);
        }
    }
    return messages;
}

QStringList Rows(const QAbstractItemView& list) {
    QStringList rows;
    // Only column 0 is read, through the model's display data, so the helper works for any view
    // whose model has rows.
    for (int row = 0; row < RowCount(list); ++row) {
        rows << list.model()->index(row, 0).data().toString();
    }
    return rows;
}

bool SelectRow(QAbstractItemView& list, const QString& text) {
    // indexOf finds the first equal text, so of duplicate rows the topmost becomes current. On -1
    // nothing changes.
    const int row = static_cast<int>(Rows(list).indexOf(text));
    if (row >= 0) {
        SetCurrentRow(list, row);
    }
    return row >= 0;
}

int RowCount(const QAbstractItemView& list) {
    return list.model()->rowCount();
}

void SetCurrentRow(QAbstractItemView& list, int row) {
    list.setCurrentIndex(list.model()->index(row, 0));
}

int CurrentRow(const QAbstractItemView& list) {
    return list.currentIndex().isValid() ? list.currentIndex().row() : -1;
}

QString CurrentText(const QAbstractItemView& list) {
    return list.currentIndex().data().toString();
}

QStringList SelectedRows(const QAbstractItemView& list) {
    QStringList rows;
    // Each selected index contributes its display text in the order the selection model lists
    // them.
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes()) {
        rows << index.data().toString();
    }
    return rows;
}

void AddAll(CategoryLibrary& categories, const std::string& folder,
            const std::vector<CategoryFile>& files) {
    // Every file is written before any is added, so each Add finds its file on disk. Each category
    // is named after its file without the .pz extension and added in the vector's order.
    for (const auto& file : files) {
        WriteFile(folder + "/" + file.name + ".pz", file.content);
    }
    for (const auto& file : files) {
        categories.Add(file.name + ".pz", file.name);
    }
}

void Activate(QWidget& window) {
    // The activation event is delivered synchronously, and the posted events are then flushed so
    // that whatever the window queued in response has run before the test goes on.
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activated);
    QCoreApplication::sendPostedEvents();
}

// FileOf({"Jaws"}, false) gives "Jaws\r\nCATEGORY=OFF\r\n". An empty list gives only the marker
// line.
std::string FileOf(const std::vector<std::string>& puzzles, bool enabled) {
    std::string content;
    for (const auto& puzzle : puzzles) {
        content += puzzle + "\r\n";
    }
    return content + (enabled ? "CATEGORY=ON\r\n" : "CATEGORY=OFF\r\n");
}

void EditorTest::TearDown() {
    // Leftover scripted steps mean the test expected a box that never appeared.
    EXPECT_EQ(prompter.Pending(), 0u) << "scripted boxes that never came";
    // A visible window is reported and then closed, so the next test does not start with it still
    // open.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            ADD_FAILURE() << "left open: " << window->metaObject()->className();
            window->close();
        }
    }
}

} // namespace editortest
