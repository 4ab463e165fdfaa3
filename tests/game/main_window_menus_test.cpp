// The main window's Categories and Help menus: the library dialogs open modally and the jukebox is
// refilled however they close, with the round on the board left alone; help, about and shutdown;
// the help file names every item of every menu.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "AboutDialog.h"
#include "BoardSurface.h"
#include "CategoryEditor.h"
#include "CategoryOptionsDialog.h"
#include "HelpWindow.h"
#include "LetterButton.h"
#include "PlayRecordKeeper.h"
#include "PlayerSettings.h"
#include "PosixFileSystem.h"
#include "ProgramFiles.h"
#include "ShippedCategoriesDialog.h"
#include "library_support.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// Runs `drive` on the modal dialog of type T once it is open, then closes whatever is left open.
template <typename T> void WhenDialogOpens(std::function<void(T&)> drive, bool* reached) {
    // A zero-delay timer fires only once an event loop runs, so the caller must set this up before
    // triggering the action; the dialog's own modal loop then runs the lambda while the dialog is
    // the active modal widget.
    QTimer::singleShot(0, [drive, reached] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        *reached = dialog != nullptr;
        // Another dialog type came up instead. Rejecting it keeps the test from hanging in that
        // dialog's loop, and reached stays false for the caller to fail on.
        if (dialog == nullptr) {
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                other->reject();
            }
            return;
        }
        drive(*dialog);
        // drive may already have closed the dialog through OK or Cancel; only a dialog still shown
        // is rejected, so a result that drive chose is kept.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

// Three puzzles in two categories: one in Animals, two in Birds. Starting the game draws one of
// them, so the pool begins at two.
std::unique_ptr<Game> TwoCategories(const std::string& name) {
    const std::string folder = FreshFolder(name);
    WriteCategory(folder, "Animals.pz", {"Abc Def"});
    WriteCategory(folder, "Birds.pz", {"Robin", "Wren"});
    return std::make_unique<Game>(folder);
}

TEST(MainWindowMenus, EitherCategoryDialogRefillsTheJukeboxHoweverItClosesAndKeepsTheRound) {
    struct Case {
        const char* name;
        bool options; // Category Options, else Edit Categories
    };
    // Each case builds its own game in its own folder, so nothing either dialog does reaches the
    // other case.
    for (const Case c : {Case{"options", true}, Case{"editor", false}}) {
        SCOPED_TRACE(c.name);
        auto game = TwoCategories(std::string("menu-refill-") + c.name);
        game->ShowActive();
        MainWindow& w = *game->window;
        ASSERT_EQ(game->jukebox.PoolSize(), 2) << "three puzzles, one drawn for the first round";
        // None of the three puzzles holds a Z, so this is one miss whichever puzzle was drawn; it
        // marks the round so a restart would show.
        game->Type("z");
        const QString thisRound = Named<QLabel>(w, "lblThisRound")->text();
        const QString category = Named<QLabel>(w, "lblCategory")->text();
        const QString spoken = Named<BoardSurface>(w, "PhraseBoard")->accessibleName();

        bool reached = false;
        if (c.options) {
            // The empty drive leaves the dialog to be rejected, as Cancel would; the pool must
            // still come back to all three puzzles, the one on the board included.
            WhenDialogOpens<CategoryOptionsDialog>([](CategoryOptionsDialog&) {}, &reached);
            Named<QAction>(w, "mnuCatOptions")->trigger();
        } else {
            WhenDialogOpens<CategoryEditor>([](CategoryEditor&) {}, &reached);
            Named<QAction>(w, "mnuCatEdit")->trigger();
        }

        EXPECT_TRUE(reached);
        EXPECT_EQ(game->jukebox.PoolSize(), 3) << "refilled after a Cancel too";
        EXPECT_EQ(Named<QLabel>(w, "lblThisRound")->text(), thisRound);
        EXPECT_EQ(Named<QLabel>(w, "lblCategory")->text(), category);
        EXPECT_EQ(Named<BoardSurface>(w, "PhraseBoard")->accessibleName(), spoken);
        // The miss still counts, so the dialog did not start a new round.
        EXPECT_EQ(game->round().Misses(), 1);
    }
}

TEST(MainWindowMenus, ACategorySwitchedOffInOptionsIsNotDrawnByTheNextNewGame) {
    auto game = TwoCategories("menu-options-ok");
    game->ShowActive();
    MainWindow& w = *game->window;
    bool reached = false;
    WhenDialogOpens<CategoryOptionsDialog>(
        [](CategoryOptionsDialog& dialog) {
            for (int row = 0; row < Named<QListWidget>(dialog, "lstCategories")->count(); ++row) {
                QListWidgetItem* item = Named<QListWidget>(dialog, "lstCategories")->item(row);
                if (item->text() == "Birds") {
                    item->setCheckState(Qt::Unchecked);
                }
            }
            // Birds is unchecked and the dialog closed with OK; the switch must reach both the
            // jukebox and the category file, which is checked below for CATEGORY=OFF.
            Named<QPushButton>(dialog, "cmdOK")->click();
        },
        &reached);
    Named<QAction>(w, "mnuCatOptions")->trigger();
    ASSERT_TRUE(reached);

    // Only Animals and its one puzzle stay in the pool.
    EXPECT_EQ(game->jukebox.PoolSize(), 1);
    // Each of three new rounds in a row must come from Animals, never from the switched-off Birds.
    for (int round = 0; round < 3; ++round) {
        game->Press(Qt::Key_F2);
        EXPECT_EQ(Named<QLabel>(w, "lblCategory")->text(), "Animals");
    }
    EXPECT_NE(ReadFile(game->categories.Folder() + "/Birds.pz").find("CATEGORY=OFF"),
              std::string::npos);
}

TEST(MainWindowMenus, AddShippedCategoriesBringsTheNewOnesToAnOldFolderAndChangesNoneOfItsFiles) {
    namespace fs = std::filesystem;
    const std::string shipped = ProgramFiles::ShippedCategoriesFolder();
    // A folder an earlier version filled: Animals edited and switched off, Movies as shipped then,
    // and the player's own category.
    const std::string folder = FreshFolder("menu-add-shipped");
    WriteCategory(folder, "Animals.pz", {"Gnu", "Yak"}, false);
    fs::copy_file(shipped + "/Movies.pz", folder + "/Movies.pz");
    WriteCategory(folder, "Mine.pz", {"Our Cat Tom"});
    // The bytes of every file in the folder before the game opens, keyed by file name, so that
    // afterwards each can be compared byte for byte.
    std::map<std::string, std::string> own;
    for (const auto& entry : fs::directory_iterator(folder)) {
        own[entry.path().filename().string()] = ReadFile(entry.path().string());
    }
    std::vector<std::string> expected;
    // The English library: the other languages' lie in subfolders.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        // Expected additions are each shipped file at the top level that the folder lacks, leaving
        // out Weather.pz, which the drive unchecks in the dialog.
        if (entry.is_regular_file() && !own.contains(name) && name != "Weather.pz") {
            expected.push_back(name);
        }
    }
    Game game(folder);
    game.ShowActive();
    QAction* item = game.window->findChild<QAction*>("mnuCatAddShipped");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Add &Shipped Categories...");

    bool reached = false;
    QString report;
    WhenDialogOpens<ShippedCategoriesDialog>(
        [&](ShippedCategoriesDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("categories");
            ASSERT_NE(list, nullptr);
            // The dialog offers the expected categories plus Weather; shipped files the folder
            // already has, such as Animals and Movies, are not offered.
            EXPECT_EQ(list->count(), static_cast<int>(expected.size()) + 1);
            const auto weather = list->findItems("Weather", Qt::MatchExactly);
            ASSERT_EQ(weather.size(), 1);
            weather.front()->setCheckState(Qt::Unchecked);
            // The report comes in its own box once the dialog has added the categories.
            QTimer::singleShot(0, [&report] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    report = box->text();
                    box->accept();
                }
            });
            dialog.findChild<QPushButton*>("ok")->click();
        },
        &reached);
    item->trigger();
    ASSERT_TRUE(reached);

    // The count in the report leaves out Weather, which was unchecked.
    EXPECT_TRUE(report.startsWith(QString("%1 categories were added:\n").arg(expected.size())))
        << report.toStdString();
    for (const auto& [name, bytes] : own) {
        EXPECT_EQ(ReadFile(folder + "/" + name), bytes) << name << " changed";
    }
    int puzzles = 0; // of the added categories
    for (const std::string& name : expected) {
        EXPECT_EQ(ReadFile(folder + "/" + name), ReadFile(shipped + "/" + name)) << name;
        // Dropping the three characters of ".pz" gives the category name.
        puzzles += game.categories.Item(name.substr(0, name.size() - 3))->Count();
    }
    EXPECT_FALSE(fs::exists(folder + "/Weather.pz")) << "unchecked, so not added";
    // The folder's categories are the player's own files plus the added ones, and nothing more.
    EXPECT_EQ(game.categories.Count(), static_cast<int>(own.size() + expected.size()));
    // Refilled: the pool holds every puzzle of the enabled categories, the new ones among them.
    int enabled = 0;
    for (const auto& category : game.categories) {
        enabled += category->Enabled() ? category->Count() : 0;
    }
    // The enabled puzzles must number more than half of those just added, so the pool check below
    // cannot pass merely because few categories are enabled.
    EXPECT_GT(enabled, puzzles / 2);
    EXPECT_EQ(game.jukebox.PoolSize(), enabled);
}

// The window's language reaches the dialog: its library is the one offered first.
TEST(MainWindowMenus, AddShippedCategoriesOffersTheWindowsLanguageFirst) {
    namespace fs = std::filesystem;
    // The French library lives in the fr subfolder; without it the test is skipped, not failed.
    const std::string french = ProgramFiles::ShippedCategoriesFolder() + "/fr";
    if (!fs::is_directory(french)) {
        GTEST_SKIP() << "no French library is shipped";
    }
    const std::string folder = FreshFolder("menu-add-shipped-fr");
    WriteCategory(folder, "Mine.pz", {"Our Cat Tom"});
    QStringList expected;
    for (const auto& entry : fs::directory_iterator(french)) {
        const std::string name = entry.path().filename().string();
        // The dialog lists names without ".pz", sorted without regard to case.
        expected << QString::fromStdString(name.substr(0, name.size() - 3));
    }
    expected.sort(Qt::CaseInsensitive);
    Game game(folder);
    // The language is set before the window is shown, and the dialog must take it from the window
    // when it opens.
    game.window->SetPlayerLanguage("fr");
    game.ShowActive();

    bool reached = false;
    QString language;
    QStringList rows;
    WhenDialogOpens<ShippedCategoriesDialog>(
        [&](ShippedCategoriesDialog& dialog) {
            language = dialog.findChild<QComboBox*>("language")->currentText();
            auto* list = dialog.findChild<QListWidget*>("categories");
            for (int row = 0; row < list->count(); ++row) {
                rows << list->item(row)->text();
            }
        },
        &reached);
    game.window->findChild<QAction*>("mnuCatAddShipped")->trigger();
    ASSERT_TRUE(reached);
    EXPECT_EQ(language, "French");
    EXPECT_EQ(rows, expected);
    // The drive only reads the dialog, and the dialog is then rejected, so nothing is copied and
    // the folder still holds just Mine.pz.
    EXPECT_EQ(testsupport::ListFolder(folder), (std::vector<std::string>{"Mine.pz"}));
}

TEST(MainWindowMenus, F1ShowsTheHelpFileAndClosingTheGameClosesTheHelpWindow) {
    // The help file is one of the program's own files, never one of the category folder.
    const std::string folder = FreshFolder("menu-help");
    // The category folder gets a help file of its own with different text, so a help window that
    // read from this folder would show "Not the help".
    WriteCategory(folder, "Tests.pz", {"Abc"});
    {
        std::ofstream help(folder + "/Gallowby.html");
        help << "<html><body><h1 id=\"contents\">Not the help</h1></body></html>";
    }
    Game game(folder);
    game.ShowActive();
    EXPECT_EQ(game.window->Help(), nullptr) << "created the first time help is asked for";

    game.Press(Qt::Key_F1);

    ASSERT_NE(game.window->Help(), nullptr);
    EXPECT_EQ(game.window->Help()->HelpFile().toStdString(), ProgramFiles::HelpFile());
    // A QPointer reads as null if the viewer is deleted, so the check after the close cannot touch
    // a freed widget.
    QPointer<QTextBrowser> viewer = game.window->Help()->Viewer();
    ASSERT_FALSE(viewer.isNull());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->toPlainText().contains("Gallowby")) << viewer->toPlainText().toStdString();
    EXPECT_FALSE(viewer->toPlainText().contains("Not the help"));

    game.window->close();
    // Either way passes: the viewer was deleted or it is hidden.
    EXPECT_TRUE(viewer.isNull() || !viewer->isVisible());
}

TEST(MainWindowMenus, GameExitClosesTheWindowAndItsHelp) {
    auto game = OnePuzzle("menu-exit", "Abc");
    game->ShowActive();
    Named<QAction>(*game->window, "mnuHelpContents")->trigger();
    ASSERT_NE(game->window->Help(), nullptr);
    QPointer<QTextBrowser> viewer = game->window->Help()->Viewer();
    EXPECT_EQ(Named<QAction>(*game->window, "mnuFileExit")->text(), "E&xit Gallowby");
    Named<QAction>(*game->window, "mnuFileExit")->trigger();
    EXPECT_FALSE(game->window->isVisible());
    // Exit must take the help window down with the main window.
    EXPECT_TRUE(viewer.isNull() || !viewer->isVisible());
}

TEST(MainWindowMenus, AboutOpensModallyOverTheGame) {
    auto game = OnePuzzle("menu-about", "Abc");
    game->ShowActive();
    bool reached = false;
    QString title;
    QWidget* owner = nullptr;
    bool showsIcon = false;
    WhenDialogOpens<AboutDialog>(
        [&](AboutDialog& about) {
            title = about.windowTitle();
            owner = about.parentWidget();
            // The icon label must hold a pixmap, not be empty.
            showsIcon = !about.findChild<QLabel*>("icon")->pixmap().isNull();
            about.findChild<QPushButton*>("ok")->click();
        },
        &reached);
    Named<QAction>(*game->window, "mnuHelpAbout")->trigger();
    EXPECT_TRUE(reached);
    EXPECT_EQ(title, "About Gallowby");
    // The dialog's parent is the game window, so it opens over it.
    EXPECT_EQ(owner, game->window.get());
    EXPECT_TRUE(showsIcon) << "the program's icon, taken from the game window";
}

// The items of `menu` and of its submenus as the player reads them: without the access key's
// ampersand and the ellipsis that says a dialog follows.
void CollectItems(const QMenu& menu, const QString& path, QStringList& items) {
    // Recursion builds paths: a menu titled "Game" with an item "&New..." gives "Game > New", and
    // each submenu's items are prefixed with that whole entry.
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        QString text = action->text();
        // The pattern keeps the character after each ampersand, so "E&xit" reads "Exit" and "&&"
        // reads "&".
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        // Drops a trailing run of three dots or the single ellipsis character, only at the end of
        // the text.
        text.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|\u2026)$")));
        items << path + QStringLiteral(" > ") + text;
        if (action->menu() != nullptr) {
            CollectItems(*action->menu(), items.last(), items);
        }
    }
}

TEST(MainWindowMenus, TheHelpFileNamesEveryMenuItem) {
    auto game = OnePuzzle("menu-help-items", "Abc");
    // The player's files bring the Game menu's own items (statistics, sound, size).
    QTemporaryDir state(QStringLiteral(GALLOWBY_TEST_TMP "/menu-help-items-XXXXXX"));
    PlayerSettings settings(state.filePath(QStringLiteral("settings.ini")).toStdString());
    PlayRecordKeeper record(std::make_shared<PosixFileSystem>(), state.path().toStdString());
    game->window->UsePlayerFiles(settings, record);

    QStringList items;
    for (const QAction* action : game->window->menuBar()->actions()) {
        if (action->menu() != nullptr) {
            // Top-level titles simply lose every ampersand, and they become the first segment of
            // each path.
            QString title = action->text().remove(QLatin1Char('&'));
            CollectItems(*action->menu(), title, items);
        }
    }
    // At least 15 items shows the menus were built and read; with an empty list the loop below
    // would pass without checking anything.
    ASSERT_GE(items.size(), 15) << items.join(QLatin1Char('\n')).toStdString();

    // The help as the player reads it: the built copy the game opens, as plain text.
    QTextDocument help;
    // The help is turned into plain text and simplified, so line breaks and runs of spaces in the
    // HTML cannot split an item's name.
    help.setHtml(QString::fromStdString(ReadFile(game->window->HelpFile().toStdString())));
    const QString text = help.toPlainText().simplified();
    ASSERT_TRUE(text.contains(QStringLiteral("Gallowby Help"))) << "no help file was read";
    for (const QString& item : items) {
        // Only the last segment, the item's own name, must appear in the help; the full path need
        // not.
        const QString name = item.section(QStringLiteral(" > "), -1);
        EXPECT_TRUE(text.contains(name)) << "the help does not name " << item.toStdString();
    }
}

} // namespace
