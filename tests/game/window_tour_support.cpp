/*
 * Drives a game through its windows for a visual check in one language. VisitEveryWindow installs
 * the translations and a DialogFitter and writes a category folder where only Animals is enabled.
 * It then plays rounds, opens the menus, the game dialogs, the library dialogs and the progress
 * and status windows, calling the look-over on each. A modal window blocks the call that opens it,
 * so each one is driven by a ModalWatcher made just before that call. Boxes raised through the
 * Prompter interface are answered from TourPrompter's queue of replies, in the order they are
 * asked for. At the end the tour checks that every reply was used and no watcher is still waiting.
 */
#include "window_tour.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>

#include "AboutDialog.h"
#include "DialogFit.h"
#include "FillProgressWindow.h"
#include "ImportProgressWindow.h"
#include "LibraryDialogs.h"
#include "PlayRecordKeeper.h"
#include "PlayerSettings.h"
#include "PosixFileSystem.h"
#include "PuzzleImport.h"
#include "QtPrompter.h"
#include "Translations.h"
#include "library_support.h"
#include "window_test_support.h"

namespace windowtour {

namespace {

using windowtest::FreshFolder;
using windowtest::Game;
using windowtest::Named;
using windowtest::WriteCategory;

// Waits for the next modal window to be shown, then runs `drive` on it once its loop runs and
// closes whatever `drive` left open, so that a failing tour cannot hang. Made before the call
// that opens the window; owned by the application until that window comes.
class ModalWatcher : public QObject {
public:
    // Parented to the application so that it outlives the stack frame that made it. Its object
    // name lets VisitEveryWindow find watchers whose window never came. The event filter on qApp
    // sees the Show of every widget.
    explicit ModalWatcher(std::function<void(QWidget&)> drive)
        : QObject(qApp), drive_(std::move(drive)) {
        setObjectName(kName);
        qApp->installEventFilter(this);
    }

    static constexpr const char* kName = "window-tour-watcher";

protected:
    // The filter is removed at the first matching Show, so one watcher drives exactly one window;
    // a WhenModal called inside `drive` makes a new watcher for the next, nested window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        // An import's progress window comes only when its step takes long, and never in the
        // place of the box the tour waits for.
        if (event->type() == QEvent::Show && window != nullptr && window->isWindow() &&
            window->isModal() && window->objectName() != QStringLiteral("frmImportProgress")) {
            qApp->removeEventFilter(this);
            // The zero-delay timer runs from inside the modal's own event loop, after the Show is
            // handled. The QPointer turns to null if the window is deleted before then, and the
            // watcher is then only deleted. Only a QDialog is rejected afterwards; any other kind
            // of window is left as `drive` left it.
            QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(window)] {
                if (shown != nullptr) {
                    drive_(*shown);
                    if (auto* dialog = qobject_cast<QDialog*>(shown.data());
                        dialog != nullptr && dialog->isVisible()) {
                        dialog->reject();
                    }
                }
                deleteLater();
            });
        }
        // Always false, so the Show still reaches the window.
        return false;
    }

private:
    std::function<void(QWidget&)> drive_;
};

// Keeps no pointer: the application owns the watcher until its deleteLater. It must be called
// before the blocking call that opens the window, since nothing after that call runs until the
// window closes.
void WhenModal(std::function<void(QWidget&)> drive) {
    new ModalWatcher(std::move(drive));
}

// Shows every box as the game does (QtPrompter) and, once it has been looked at, answers it with
// the next reply: the text typed into an input box (empty: Cancel), the file a file dialog
// returns, or the button a message box with Yes and No is answered with.
class TourPrompter : public Prompter {
public:
    // Holds `look` by reference, so the Look must outlive the prompter; VisitEveryWindow keeps the
    // prompter in an inner scope for this.
    explicit TourPrompter(const Look& look) : look_(look) {}

    // Replies are used strictly first in, first out. A typed reply carries Answer::OK, and
    // returning *this lets a text and the answer to the box that follows be queued in one line.
    TourPrompter& Then(const QString& typed) {
        replies_.push_back({typed, Answer::OK});
        return *this;
    }
    TourPrompter& Then(Answer answer) {
        replies_.push_back({QString(), answer});
        return *this;
    }
    // Every reply was used.
    bool Done() const { return replies_.empty(); }

    // The reply is taken before the box is shown, so a box nobody expected is reported at once.
    // Then the real QtPrompter blocks in the dialog's loop while the watcher answers it: an empty
    // text rejects (Cancel), anything else is set and accepted. A failed ASSERT_NE only leaves the
    // lambda, and the watcher then rejects the dialog.
    QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        const Reply reply = Next(title);
        WhenModal([this, reply, title](QWidget& box) {
            look_(box, title);
            auto* dialog = qobject_cast<QInputDialog*>(&box);
            ASSERT_NE(dialog, nullptr) << title.toStdString();
            if (reply.typed.isEmpty()) {
                dialog->reject();
            } else {
                dialog->setTextValue(reply.typed);
                dialog->accept();
            }
        });
        return shown_.InputBox(owner, prompt, title, defaultText);
    }

    // For an OK-only box Ok is pressed whatever the reply says. Otherwise only Answer::Yes presses
    // Yes; any other answer, OK included, presses No. So Then(Answer::OK) queued for a Yes/No box
    // answers No.
    Answer MsgBox(QWidget* owner, const QString& text, const QString& title, Icon icon,
                  Buttons buttons) override {
        const Reply reply = Next(title);
        WhenModal([this, reply, title, buttons](QWidget& box) {
            look_(box, title);
            auto* message = qobject_cast<QMessageBox*>(&box);
            ASSERT_NE(message, nullptr) << title.toStdString();
            const QMessageBox::StandardButton pressed = buttons == Buttons::OK ? QMessageBox::Ok
                                                        : reply.answer == Answer::Yes
                                                            ? QMessageBox::Yes
                                                            : QMessageBox::No;
            message->button(pressed)->click();
        });
        return shown_.MsgBox(owner, text, title, icon, buttons);
    }

    // No file dialog is shown: the next reply's text is returned as the chosen path, so it must be
    // queued in its place among the other replies.
    QString OpenFileName(QWidget*, const QString& title, const QString&) override {
        return Next(title).typed;
    }
    QString SaveFileName(QWidget*, const QString& title, const QString&, const QString&) override {
        return Next(title).typed;
    }

private:
    struct Reply {
        QString typed;
        Answer answer;
    };
    // With the queue empty the test fails but goes on. The empty text and No answer cancel an
    // input box, press No or Ok in a message box, and give a file dialog an empty path.
    Reply Next(const QString& title) {
        if (replies_.empty()) {
            ADD_FAILURE() << "no reply for the box " << title.toStdString();
            return {QString(), Answer::No};
        }
        Reply reply = replies_.front();
        replies_.pop_front();
        return reply;
    }

    const Look& look_;
    // The prompter that really shows the boxes, as the game does.
    QtPrompter shown_;
    std::deque<Reply> replies_;
};

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The tour's folders: the categories played, files to import and export, shipped categories.
struct Folders {
    std::string categories;
    std::string files;
    std::string shipped;
};

void Click(QWidget& window, const char* button) {
    Named<QPushButton>(window, QString::fromLatin1(button))->click();
}

// Playing, won and lost, and both ends of a solve. Every round plays "Polar Bear".
void PlayRounds(Game& game, const Look& look) {
    MainWindow& window = *game.window;
    look(window, QStringLiteral("main window, new round"));
    game.Type("r");
    look(window, QStringLiteral("main window, a letter found"));
    game.Type("a");
    look(window, QStringLiteral("main window, a vowel found"));
    game.Type("z");
    look(window, QStringLiteral("main window, a letter missed"));
    game.Type("cdfgh");
    look(window, QStringLiteral("main window, round lost"));

    game.Press(Qt::Key_F2);
    game.Type("polarbe");
    look(window, QStringLiteral("main window, round won"));

    game.Press(Qt::Key_F2);
    // Nine q's, as many letters as "polarbear", so the guess is wrong rather than short.
    WhenModal([&look](QWidget& dialog) {
        look(dialog, QStringLiteral("solve dialog"));
        windowtest::TypeInDialog(static_cast<SolveDialog&>(dialog), QStringLiteral("qqqqqqqqq"));
    });
    // The watcher is set up first because this click opens the modal solve dialog and returns only
    // once it closes.
    Named<QPushButton>(window, "cmdSolve")->click();
    look(window, QStringLiteral("main window, solved wrong"));

    game.Press(Qt::Key_F2);
    WhenModal([](QWidget& dialog) {
        windowtest::TypeInDialog(static_cast<SolveDialog&>(dialog), QStringLiteral("polarbear"));
    });
    Named<QPushButton>(window, "cmdSolve")->click();
    look(window, QStringLiteral("main window, solved"));
    // Leaves a fresh round in play for the rest of the tour.
    game.Press(Qt::Key_F2);
}

// Recursive: each submenu pops up at the top right of its action in the parent and is looked at
// before the parent hides. Popups are not modal, so no watcher is needed.
void LookAtMenu(QMenu& menu, QPoint at, const Look& look) {
    menu.popup(at);
    look(menu, menu.title());
    for (QAction* action : menu.actions()) {
        if (action->menu() != nullptr) {
            LookAtMenu(*action->menu(), menu.mapToGlobal(menu.actionGeometry(action).topRight()),
                       look);
        }
    }
    menu.hide();
}

void LookAtMenus(MainWindow& window, const Look& look) {
    for (QAction* action : window.menuBar()->actions()) {
        if (action->menu() != nullptr) {
            const QRect title = window.menuBar()->actionGeometry(action);
            // Each menu opens below its title in the menu bar, as a click on the title would open
            // it.
            LookAtMenu(*action->menu(), window.menuBar()->mapToGlobal(title.bottomLeft()), look);
        }
    }
}

void LookAtPuzzleEditor(QWidget& editor, TourPrompter& prompter, const Look& look) {
    look(editor, editor.windowTitle());
    // Each Add is queued a text for the input box and an OK for the message box it is expected to
    // raise; the second text is 32768 letters long.
    prompter.Then(QStringLiteral("Supercalifragilisticexpialidocious")).Then(Prompter::Answer::OK);
    Click(editor, "cmdAdd");
    prompter.Then(QString(32768, QLatin1Char('a'))).Then(Prompter::Answer::OK);
    Click(editor, "cmdAdd");
    // An empty edit of the selected puzzle is a blank puzzle.
    auto* list = Named<QListView>(editor, "lstPhrases");
    // Selects the first row so that Edit has a puzzle to change.
    list->setCurrentIndex(list->model()->index(0, 0));
    prompter.Then(QString()).Then(Prompter::Answer::OK);
    Click(editor, "cmdEdit");
}

void LookAtCategoryEditor(QWidget& editor, TourPrompter& prompter, const Folders& folders,
                          const Look& look) {
    using Answer = Prompter::Answer;
    look(editor, editor.windowTitle());
    // A name with a colon, a name Animals.pz already has, and a name of non-ASCII characters.
    prompter.Then(QStringLiteral("Bad:Name")).Then(Answer::OK);
    Click(editor, "cmdAdd");
    prompter.Then(QStringLiteral("Animals")).Then(Answer::OK);
    Click(editor, "cmdAdd");
    prompter.Then(QStringLiteral("\u65E5\u672C")).Then(Answer::OK);
    Click(editor, "cmdAdd");
    // An empty reply cancels the rename, and no message box answer is queued after it.
    prompter.Then(QString());
    Click(editor, "cmdRename");
    prompter.Then(Answer::No);
    Click(editor, "cmdDelete");

    // Into the selected category (Animals): one line added, three refused.
    const std::string lines = folders.files + "/lines.txt";
    testsupport::WriteFile(lines, "Lion\nPolar Bear\nSupercalifragilisticexpialidocious\nLion\n");
    // The path for the file dialog, Yes for the question before the import, and OK for the report
    // after it.
    prompter.Then(Q(lines)).Then(Answer::Yes).Then(Answer::OK);
    Click(editor, "cmdImport");
    const std::string wide = folders.files + "/wide.txt";
    // UTF-16 little-endian with its byte order mark, here the word "Lion"; only a path and one OK
    // are queued for it.
    testsupport::WriteFile(wide, std::string("\xFF\xFE", 2) + std::string("L\0i\0o\0n\0", 8));
    prompter.Then(Q(wide)).Then(Answer::OK);
    Click(editor, "cmdImport");

    // One export goes into the categories folder as a .pz file, the other out to the files folder.
    prompter.Then(Q(folders.categories + "/Export.pz")).Then(Answer::OK);
    Click(editor, "cmdExport");
    prompter.Then(Q(folders.files + "/animals.txt")).Then(Answer::OK);
    Click(editor, "cmdExport");

    // The puzzle editor opens from within the driven category editor, so its watcher is made
    // inside that drive.
    WhenModal(
        [&prompter, &look](QWidget& puzzles) { LookAtPuzzleEditor(puzzles, prompter, look); });
    Click(editor, "cmdEdit");

    // A category as full as a category file may be: Add says so before anything is typed.
    auto* categories = Named<QListWidget>(editor, "lstCategories");
    categories->setCurrentItem(
        categories->findItems(QStringLiteral("Full"), Qt::MatchStartsWith).value(0));
    WhenModal([&prompter](QWidget& puzzles) {
        // Only an OK is queued and no text, so the box must come before any input box.
        prompter.Then(Prompter::Answer::OK);
        Click(puzzles, "cmdAdd");
    });
    Click(editor, "cmdEdit");
}

void UncheckEvery(QWidget& dialog) {
    for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
        for (int row = 0; row < list->count(); ++row) {
            list->item(row)->setCheckState(Qt::Unchecked);
        }
    }
}

// Each WhenModal precedes the LibraryDialogs call it belongs to, since that call blocks until its
// dialog closes.
void LookAtLibraryDialogs(Game& game, TourPrompter& prompter, const Folders& folders,
                          const Look& look) {
    MainWindow& window = *game.window;
    WhenModal([&](QWidget& editor) { LookAtCategoryEditor(editor, prompter, folders, look); });
    LibraryDialogs::EditCategories(&window, game.categories, prompter);

    WhenModal([&](QWidget& options) {
        look(options, options.windowTitle());
        // All categories are unchecked, and one OK is queued for the message box that follows.
        UncheckEvery(options);
        prompter.Then(Prompter::Answer::OK);
        Click(options, "cmdOK");
    });
    LibraryDialogs::CategoryOptions(&window, game.categories, prompter);

    // Shipped categories the folder lacks, in English and in German, then none.
    WriteCategory(folders.shipped, "Weather.pz", {"Rain"});
    std::filesystem::create_directories(folders.shipped + "/de");
    WriteCategory(folders.shipped + "/de", "Wetter.pz", {"Regen"});
    // Two passes, one for the English Weather.pz and one for the German de/Wetter.pz. Each opens
    // the dialog, looks at it and confirms with "ok".
    for (int language = 0; language < 2; ++language) {
        WhenModal([&](QWidget& dialog) {
            look(dialog, dialog.windowTitle());
            prompter.Then(Prompter::Answer::OK);
            Click(dialog, "ok");
        });
        LibraryDialogs::AddShippedCategories(&window, game.categories, folders.shipped, "",
                                             prompter);
    }
    // The third call gets no watcher, only an OK for a message box.
    prompter.Then(Prompter::Answer::OK);
    LibraryDialogs::AddShippedCategories(&window, game.categories, folders.shipped, "", prompter);
}

// The boxes that tell of a folder that refuses every change.
void LookAtFailures(Game& game, TourPrompter& prompter, const std::string& folder) {
    testsupport::ImmutableFolder frozen(folder);
    // Returns before any reply is queued, so prompter.Done() is unaffected when the folder cannot
    // be frozen.
    if (!frozen.Supported()) {
        std::cerr << "chattr +i is not available here: the boxes of a folder that refuses every "
                     "change are left out of the tour\n";
        return;
    }
    MainWindow& window = *game.window;
    // Adds category "Fresh" and puzzle "Tiger" in the frozen folder, each with an OK queued for
    // the box that follows.
    WhenModal([&](QWidget& editor) {
        prompter.Then(QStringLiteral("Fresh")).Then(Prompter::Answer::OK);
        Click(editor, "cmdAdd");
        WhenModal([&](QWidget& puzzles) {
            prompter.Then(QStringLiteral("Tiger")).Then(Prompter::Answer::OK);
            Click(puzzles, "cmdAdd");
            Click(puzzles, "cmdOK");
        });
        Click(editor, "cmdEdit");
    });
    LibraryDialogs::EditCategories(&window, game.categories, prompter);

    // Every category is checked so that OK has a change to save.
    WhenModal([&](QWidget& options) {
        auto* list = options.findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row) {
            list->item(row)->setCheckState(Qt::Checked);
        }
        prompter.Then(Prompter::Answer::OK);
        Click(options, "cmdOK");
    });
    LibraryDialogs::CategoryOptions(&window, game.categories, prompter);
}

// These dialogs raise their boxes without the tour's prompter, so each nested box gets its own
// watcher, made before the click that opens it.
void LookAtGameDialogs(MainWindow& window, const Look& look) {
    WhenModal([&look](QWidget& statistics) {
        look(statistics, statistics.windowTitle());
        WhenModal([&look](QWidget& box) {
            look(box, box.windowTitle());
            // The reset is answered No.
            qobject_cast<QMessageBox*>(&box)->button(QMessageBox::No)->click();
        });
        Click(statistics, "reset");
    });
    Named<QAction>(window, "mnuGameStatistics")->trigger();

    WhenModal([&look](QWidget& about) {
        look(about, about.windowTitle());
        // No system-information program anywhere: the box that says so.
        static_cast<AboutDialog&>(about).SetSearchFolders({QStringLiteral("/nonexistent")});
        WhenModal([&look](QWidget& box) { look(box, box.windowTitle()); });
        Click(about, "systemInfo");
    });
    Named<QAction>(window, "mnuHelpAbout")->trigger();

    WhenModal([&look](QWidget& friendPuzzle) {
        look(friendPuzzle, friendPuzzle.windowTitle());
        // A puzzle refused, and the box that says why.
        WhenModal([&look](QWidget& box) { look(box, box.windowTitle()); });
        Named<QLineEdit>(friendPuzzle, "phrase")
            ->setText(QStringLiteral("Supercalifragilisticexpialidocious"));
        Click(friendPuzzle, "ok");
    });
    Named<QAction>(window, "mnuFileFriendPuzzle")->trigger();
}

// Reports kFilesWorthAWindow files so that a progress window is due, then looks for a visible
// QProgressDialog among the top-level widgets. The fill window is destroyed on return.
void LookAtFillProgress(const std::string& folder, const Look& look) {
    FillProgressWindow fill(Q(folder));
    fill.Report(1, FillProgressWindow::kFilesWorthAWindow);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog*>(top) != nullptr && top->isVisible()) {
            look(*top, QStringLiteral("fill progress"));
            return;
        }
    }
    ADD_FAILURE() << "the fill progress window never opened";
}

// Both steps of an import of a list long enough to show its progress.
void LookAtImportProgress(QWidget& owner, const Look& look) {
    for (const QString& text :
         {ImportProgressWindow::ReadingText(QStringLiteral("Spelling words, week 12.txt")),
          ImportProgressWindow::AddingText(QStringLiteral("Animals"))}) {
        const auto window = ImportProgressWindow::Make(&owner, text);
        // 400 of 1000 shows the bar at 40%. The window opens with show() rather than a modal loop,
        // so no watcher is involved.
        window->setRange(0, 1000);
        window->setValue(400);
        window->show();
        look(*window, QStringLiteral("import progress: ") + text);
    }
}

void LookAtLongStatus(MainWindow& window, const Look& look) {
    std::string notice = "Not every category file could be used: ";
    // Thirty entries make the notice long; clicking the status line is expected to open the window
    // named frmStatus.
    for (int i = 1; i <= 30; ++i) {
        notice += "Films " + std::to_string(i) + ".pz cannot be read (Permission denied); ";
    }
    window.ShowFolderNotice(notice + "the end.");
    QTest::mouseClick(Named<QLabel>(window, "lblStatus"), Qt::LeftButton);
    auto* status = window.findChild<QDialog*>(QStringLiteral("frmStatus"));
    if (status == nullptr) {
        ADD_FAILURE() << "the long-status window never opened";
        return;
    }
    look(*status, status->windowTitle());
    // Closed here because nothing else closes this window.
    status->close();
}

} // namespace

void VisitEveryWindow(const char* locale, const Look& look) {
    // Each translator is owned by this object, so the translations go away when the tour returns.
    QObject translators; // each goes with it
    Translations::Install(translators, QLocale(QString::fromLatin1(locale)));
    const std::string name = std::string("window-tour-") + locale;
    DialogFitter fitter;
    qApp->installEventFilter(&fitter);
    const Folders folders{FreshFolder(name), FreshFolder(name + "-files"),
                          FreshFolder(name + "-shipped")};
    const std::string& folder = folders.categories;
    WriteCategory(folder, "Animals.pz", {"Polar Bear"});
    // Places and Full are disabled, so the rounds play only Animals.
    WriteCategory(folder, "Places.pz", {"Paris", "Rome"}, false);
    std::vector<std::string> full;
    // Full holds as many puzzles as PuzzleImport::kMaxPuzzles allows.
    for (std::size_t i = 1; i <= PuzzleImport::kMaxPuzzles; ++i) {
        full.push_back("Puzzle " + std::to_string(i));
    }
    WriteCategory(folder, "Full.pz", full, false);
    const std::string state = FreshFolder(name + "-state");
    // Settings and play records live in a folder of their own.
    PlayerSettings settings(state + "/settings.ini");
    PlayRecordKeeper record(std::make_shared<PosixFileSystem>(), state);
    {
        Game game(folder);
        game.window->UsePlayerFiles(settings, record);
        game.ShowActive();
        TourPrompter prompter(look);

        PlayRounds(game, look);
        LookAtMenus(*game.window, look);
        LookAtGameDialogs(*game.window, look);
        LookAtLibraryDialogs(game, prompter, folders, look);
        LookAtFailures(game, prompter, folder);
        LookAtFillProgress(folder, look);
        LookAtImportProgress(*game.window, look);
        LookAtLongStatus(*game.window, look);
        EXPECT_TRUE(prompter.Done()) << "a box the tour expected never came";
    }
    // Watchers are direct children of qApp. Any still here waited for a window that never opened,
    // and are counted as failures and deleted.
    const auto waiting = qApp->findChildren<QObject*>(QString::fromLatin1(ModalWatcher::kName),
                                                      Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(waiting.isEmpty())
        << waiting.size() << " window(s) the tour waited for never opened";
    qDeleteAll(waiting);
    qApp->removeEventFilter(&fitter);
}

} // namespace windowtour
