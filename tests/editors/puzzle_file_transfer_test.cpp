// Import... and Export... of the category editor: a player's text file into the selected category
// or a new one named after the file, the category file replaced once; a category out to a UTF-8
// file anywhere but over a category file.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "CategoryEditor.h"
#include "editors_support.h"
#include "faulty_file_system.h"

using namespace editortest;
using Answer = Prompter::Answer;

namespace {

// Every scripted step names the dialog it answers by one of these titles, so import and export
// steps can be queued side by side.
const QString kImport = QStringLiteral("Import Puzzles");
const QString kExport = QStringLiteral("Export Puzzles");

// Each test starts with an empty desktop folder for the player's files and two categories:
// Animals, holding Lion and Zebra, and Films, holding Jaws and Alien.
class PuzzleFileTransferTest : public EditorTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(desktop);
        AddAll(categories, folder.Path(),
               {{"Animals", FileOf({"Lion", "Zebra"})}, {"Films", kFilms}});
    }
    // Builds the editor over the fixture's library and prompter. Tests that need a library with
    // its own file system build the editor directly instead.
    std::unique_ptr<CategoryEditor> Open() {
        return std::make_unique<CategoryEditor>(categories, prompter);
    }
    QString Desktop(const std::string& name) const {
        return QString::fromStdString(desktop + "/" + name);
    }
    // ASSERT_TRUE inside a void helper only returns from the helper, so a failed selection is
    // reported but the calling test goes on. Rows read as name and puzzle count, e.g. "Animals
    // (2)".
    void Select(CategoryEditor& editor, const char* row) {
        ASSERT_TRUE(
            SelectRow(*Named<QListWidget>(editor, "lstCategories"), QString::fromUtf8(row)));
    }

    // Kept as a member so that ExportNeverWritesOverACategoryFile can compare Films.pz with the
    // exact text SetUp wrote.
    const std::string kFilms = FileOf({"Jaws", "Alien"}, false);
    // Built from the base fixture's folder, which exists before these members are initialised.
    const std::string desktop = folder / "desktop";
    CategoryLibrary categories{folder.Path()};
};

// Five lines traced: Tiger is added; lion matches Lion regardless of case and is reported; the
// blank line is skipped without a report; the spaced line is added with its surrounding spaces
// dropped; the last is refused for a character the file cannot hold. That gives 2 added and 2
// reported, Animals goes from 2 to 4, and the total is 4 + 2 = 6.
TEST_F(PuzzleFileTransferTest, ImportIntoTheSelectedCategoryAddsTheGoodLinesAndReportsTheRest) {
    WriteFile(desktop + "/big cats.txt", "\xEF\xBB\xBFTiger\r\nlion\r\n\r\n Caf\xC3\xA9 Cat \r\n"
                                         "Cat \xE2\x98\x95\r\n");
    auto editor = Open();
    Select(*editor, "Animals (2)");
    // Order of the script: the file dialog's answer, then Yes to import into the selected
    // category, then the press that closes the report.
    prompter.Choose(kImport, Desktop("big cats.txt")).Press(kImport, Answer::Yes).Press(kImport);

    Named<QPushButton>(*editor, "cmdImport")->click();

    EXPECT_EQ(ReadFile(folder / "Animals.pz"), FileOf({"Lion", "Zebra", "Tiger", "Caf\xE9 Cat"}));
    EXPECT_EQ(prompter.Last().text,
              QString::fromUtf8("2 puzzles were added to Animals.\n\n2 lines were not imported:\n"
                                "Line 2, \"lion\": already in the category\n"
                                "Line 5, \"Cat \xE2\x98\x95\": a category file cannot hold "
                                "\xE2\x98\x95"));
    EXPECT_EQ(CurrentText(*Named<QListWidget>(*editor, "lstCategories")), "Animals (4)");
    EXPECT_EQ(Named<QLabel>(*editor, "lblTotal")->text(), "6 Total Puzzles");
    // Zero pending steps shows that the editor asked every scripted question, no more and no
    // fewer.
    EXPECT_EQ(prompter.Pending(), 0u);
}

// No category is selected here. No turns down the selected category, so the editor asks for a new
// name.
TEST_F(PuzzleFileTransferTest, ImportIntoANewCategoryNamedAfterTheFileOnceConfirmed) {
    WriteFile(desktop + "/Spelling: Week 1.txt", "because\nfriend\nwhich\n");
    auto editor = Open();
    prompter.Choose(kImport, Desktop("Spelling: Week 1.txt"))
        .Press(kImport, Answer::No)
        .Type(kImport, "Spelling Week 1")
        .Press(kImport);

    Named<QPushButton>(*editor, "cmdImport")->click();

    // shown[0] is the file dialog, shown[1] the question and shown[2] the name prompt, whose
    // default is the file name without its extension and colon.
    EXPECT_EQ(prompter.shown[2].defaultText, "Spelling Week 1") << "the ':' a name cannot hold";
    EXPECT_EQ(ReadFile(folder / "Spelling Week 1.pz"), FileOf({"because", "friend", "which"}));
    EXPECT_EQ(prompter.Last().text, "3 puzzles were added to Spelling Week 1.");
    EXPECT_EQ(CurrentText(*Named<QListWidget>(*editor, "lstCategories")), "Spelling Week 1 (3)");
    // A new category must leave the existing ones untouched.
    EXPECT_EQ(ReadFile(folder / "Animals.pz"), FileOf({"Lion", "Zebra"}));
}

// Each case opens a new editor and must leave the folder listing and Animals.pz as they were.
TEST_F(PuzzleFileTransferTest, AnImportThatChangesNothingAsksNothingOrMakesNoCategory) {
    WriteFile(desktop + "/empty.txt", "");
    WriteFile(desktop + "/picture.png", std::string("\x89PNG\r\n\x1A\n\0\0", 10));
    WriteFile(desktop + "/known.txt", "LION\n");
    struct Case {
        const char* what;
        std::function<void()> script;
        // The missing-file report ends with the path and the system's error text.
        QString report; // empty: none
    };
    // A cancelled file dialog is scripted as an empty path. A cancelled name prompt is scripted as
    // empty typed text.
    const Case cases[] = {
        {"the file dialog cancelled", [&] { prompter.Choose(kImport, QString()); }, QString()},
        {"a missing file", [&] { prompter.Choose(kImport, Desktop("gone.txt")).Press(kImport); },
         QString::fromStdString("The file could not be read, so nothing was imported.\n\n" +
                                desktop + "/gone.txt: No such file or directory")},
        {"an empty file", [&] { prompter.Choose(kImport, Desktop("empty.txt")).Press(kImport); },
         "The file holds no puzzles, so nothing was imported."},
        {"a binary file", [&] { prompter.Choose(kImport, Desktop("picture.png")).Press(kImport); },
         "This is not a text file, so nothing was imported."},
        {"the new category's name cancelled",
         [&] {
             prompter.Choose(kImport, Desktop("known.txt"))
                 .Press(kImport, Answer::No)
                 .Type(kImport, QString());
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto editor = Open();
        Select(*editor, "Animals (2)");
        c.script();
        Named<QPushButton>(*editor, "cmdImport")->click();
        // Checked in every case, including those with no report, so no unexpected prompt can go
        // unnoticed.
        EXPECT_EQ(prompter.Pending(), 0u);
        const auto messages = prompter.TakeMessages();
        if (!c.report.isEmpty()) {
            EXPECT_EQ(messages.back().text, c.report);
        }
        EXPECT_EQ(ListFolder(folder.Path()),
                  (std::vector<std::string>{"Animals.pz", "Films.pz", "desktop"}));
        EXPECT_EQ(ReadFile(folder / "Animals.pz"), FileOf({"Lion", "Zebra"}));
    }
}

// The folder is frozen after the editor has read it and after the script is queued, so only the
// save can fail. The test is skipped where the platform cannot freeze a folder.
TEST_F(PuzzleFileTransferTest, AnImportWhoseSaveFailsKeepsTheOldFileAndPuzzles) {
    WriteFile(desktop + "/more.txt", "Tiger\n");
    auto editor = Open();
    Select(*editor, "Animals (2)");
    prompter.Choose(kImport, Desktop("more.txt")).Press(kImport, Answer::Yes).Press(kImport);
    ImmutableFolder frozen(folder.Path());
    if (!frozen.Supported()) {
        GTEST_SKIP() << "no immutable folders here";
    }

    Named<QPushButton>(*editor, "cmdImport")->click();

    EXPECT_TRUE(prompter.Last().text.startsWith(
        "The puzzles could not be saved in the file of the Animals category, so nothing was "
        "imported."))
        << prompter.Last().text.toStdString();
    // The file on disk, the in-memory count and the list row must all stay at 2.
    EXPECT_EQ(ReadFile(folder / "Animals.pz"), FileOf({"Lion", "Zebra"}));
    EXPECT_EQ(categories.Item("Animals")->Count(), 2);
    EXPECT_EQ(CurrentText(*Named<QListWidget>(*editor, "lstCategories")), "Animals (2)");
}

// Animals.pz is rewritten after the editor has read it. The import merges with the file on disk,
// so Tiger now counts as a duplicate and only Wolf is added: 3 on disk + 1 = 4 in the row.
TEST_F(PuzzleFileTransferTest, ImportIntoACategoryChangedElsewhereAddsToTheVersionItLeft) {
    WriteFile(desktop + "/more.txt", "Tiger\nWolf\n");
    auto editor = Open();
    Select(*editor, "Animals (2)");
    // Another copy of the game adds a puzzle after this one read the file.
    WriteFile(folder / "Animals.pz", FileOf({"Lion", "Zebra", "Tiger"}));
    prompter.Choose(kImport, Desktop("more.txt")).Press(kImport, Answer::Yes).Press(kImport);

    Named<QPushButton>(*editor, "cmdImport")->click();

    EXPECT_EQ(ReadFile(folder / "Animals.pz"), FileOf({"Lion", "Zebra", "Tiger", "Wolf"}));
    EXPECT_EQ(prompter.Last().text,
              "Another program changed the file of the Animals category during the import. The "
              "puzzles were added to the version it left.\n\n1 puzzle was added to Animals.\n\n"
              "1 line was not imported:\nLine 1, \"Tiger\": already in the category");
    EXPECT_EQ(CurrentText(*Named<QListWidget>(*editor, "lstCategories")), "Animals (4)");
}

// Each case builds its own library so that removing Animals.pz cannot leave the fixture's library
// out of step with the disk.
TEST_F(PuzzleFileTransferTest, ImportIntoACategoryRemovedElsewhereOffersANewFile) {
    WriteFile(desktop + "/more.txt", "Tiger\n");
    const struct {
        Answer answer;
        std::string file;
        QStringList rows;
    } cases[] = {
        {Answer::Yes, FileOf({"Lion", "Zebra", "Tiger"}), {"Animals (3)", "Films (2)"}},
        {Answer::No, "<missing>", {"Films (2)"}},
    };
    for (const auto& c : cases) {
        // With Yes the category is saved to a new file made of its old puzzles plus Tiger. With No
        // the category leaves the list and no file is written.
        SCOPED_TRACE(c.answer == Answer::Yes ? "kept" : "let go");
        CategoryLibrary own(folder.Path());
        // Rewritten each pass because the first pass either recreates it or leaves it removed.
        WriteFile(folder / "Animals.pz", FileOf({"Lion", "Zebra"}));
        own.Add("Animals.pz", "Animals");
        own.Add("Films.pz", "Films");
        CategoryEditor editor(own, prompter);
        Select(editor, "Animals (2)");
        std::filesystem::remove(folder / "Animals.pz");
        // The second press answers the offer of a new file. Only Yes leads to a report, which
        // needs a third press.
        prompter.Choose(kImport, Desktop("more.txt"))
            .Press(kImport, Answer::Yes)
            .Press(kImport, c.answer);
        if (c.answer == Answer::Yes) {
            prompter.Press(kImport);
        }

        Named<QPushButton>(editor, "cmdImport")->click();

        const auto messages = prompter.TakeMessages();
        ASSERT_GE(messages.size(), 2u);
        // messages[0] is the import question and messages[1] the notice about the removed file.
        EXPECT_TRUE(messages[1].text.startsWith(
            "Another program removed the file of the Animals category during the import."))
            << messages[1].text.toStdString();
        if (c.answer == Answer::Yes) {
            EXPECT_EQ(messages.back().text, "1 puzzle was added to Animals.");
        }
        EXPECT_EQ(ReadFile(folder / "Animals.pz"), c.file);
        EXPECT_EQ(Rows(*Named<QListWidget>(editor, "lstCategories")), c.rows);
        EXPECT_EQ(prompter.Pending(), 0u);
    }
}

// Another program that writes the file at `path` anew each time the game looks at it.
class BusyFileSystem : public FaultyFileSystem {
public:
    explicit BusyFileSystem(std::string path) : path_(std::move(path)) {}

    // Each open of the watched path adds the next name, and the file is rewritten with Lion, Zebra
    // and every name so far. The first read gives Lion, Zebra, Other 1, and each later read holds
    // one more line than the one before.
    FileResult<int> OpenForReading(const std::string& path) override {
        if (path == path_) {
            others_.push_back("Other " + std::to_string(others_.size() + 1));
            std::vector<std::string> puzzles = {"Lion", "Zebra"};
            puzzles.insert(puzzles.end(), others_.begin(), others_.end());
            WriteFile(path_, FileOf(puzzles));
        }
        return FaultyFileSystem::OpenForReading(path);
    }
    const std::vector<std::string>& Others() const { return others_; }

private:
    std::string path_;
    std::vector<std::string> others_;
};

// Animals shows 3 because adding the category already read the file once, which wrote Other 1.
TEST_F(PuzzleFileTransferTest, ACategoryChangedAtEverySaveGetsNothingAndTheReportSaysWhy) {
    WriteFile(desktop + "/more.txt", "Tiger\n");
    const std::string animals = folder / "Animals.pz";
    auto files = std::make_shared<BusyFileSystem>(animals);
    CategoryLibrary changing(folder.Path(), files);
    changing.Add("Animals.pz", "Animals");
    CategoryEditor editor(changing, prompter);
    Select(editor, "Animals (3)");
    prompter.Choose(kImport, Desktop("more.txt")).Press(kImport, Answer::Yes).Press(kImport);

    Named<QPushButton>(editor, "cmdImport")->click();

    // The report ends with the path of the category file.
    EXPECT_EQ(prompter.Last().text,
              QString::fromStdString("Another program kept changing the file of the Animals "
                                     "category during the import, so nothing was imported.\n\n" +
                                     animals));
    // The file must match the last version written by the busy file system, which shows the editor
    // wrote nothing after it gave up.
    std::vector<std::string> theirs = {"Lion", "Zebra"};
    theirs.insert(theirs.end(), files->Others().begin(), files->Others().end());
    EXPECT_EQ(ReadFile(animals), FileOf(theirs)) << "the other program's last version";
}

// Reading the file named `held` waits until the test lets it go on.
class HeldFileSystem : public FaultyFileSystem {
public:
    // held_ is the path whose reads block. LetGo clears it under the mutex and wakes every waiting
    // read, so it can be called more than once.
    explicit HeldFileSystem(std::string held) : held_(std::move(held)) {}

    void LetGo() {
        const std::lock_guard lock(mutex_);
        held_.clear();
        released_.notify_all();
    }
    FileResult<int> OpenForReading(const std::string& path) override {
        std::unique_lock lock(mutex_);
        // The wait releases the mutex while blocked and checks the path again on every wake.
        released_.wait(lock, [&] { return held_ != path; });
        return FaultyFileSystem::OpenForReading(path);
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::string held_;
};

// Runs `drive` on the import's progress window once it shows.
class WhenProgressShows : public QObject {
public:
    explicit WhenProgressShows(std::function<void(QProgressDialog&)> drive)
        : drive_(std::move(drive)) {
        qApp->installEventFilter(this);
    }
    ~WhenProgressShows() override { qApp->removeEventFilter(this); }
    bool Reached() const { return reached_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QProgressDialog*>(watched);
        if (event->type() == QEvent::Show && window != nullptr && !reached_) {
            reached_ = true;
            // The zero-delay timer runs drive_ from the event loop after the dialog has finished
            // showing. QPointer skips the call if the dialog is destroyed before the timer fires.
            QTimer::singleShot(0, this, [this, shown = QPointer<QProgressDialog>(window)] {
                if (shown != nullptr) {
                    drive_(*shown);
                }
            });
        }
        // False lets every event go on to its target unchanged.
        return false;
    }

private:
    std::function<void(QProgressDialog&)> drive_;
    bool reached_ = false;
};

// Reads of the list block until LetGo, so the progress window is still open when it is cancelled.
// Each way is tried with a new file system and editor.
TEST_F(PuzzleFileTransferTest, CancelWhileTheListIsReadImportsNothingAndAsksNothing) {
    const std::string list = desktop + "/long.txt";
    WriteFile(list, "Tiger\nWolf\n");
    const struct {
        const char* what;
        std::function<void(QProgressDialog&)> cancel;
    } ways[] = {
        {"Cancel", [](QProgressDialog& progress) { progress.findChild<QPushButton*>()->click(); }},
        {"Escape", [](QProgressDialog& progress) { QTest::keyClick(&progress, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        auto files = std::make_shared<HeldFileSystem>(list);
        CategoryLibrary held(folder.Path(), files);
        held.Add("Animals.pz", "Animals");
        CategoryEditor editor(held, prompter);
        Select(editor, "Animals (2)");
        prompter.Choose(kImport, Desktop("long.txt"));
        // The window is cancelled first and only then released, so the read finishes only after
        // the cancel.
        const WhenProgressShows cancel([&](QProgressDialog& progress) {
            EXPECT_TRUE(progress.isModal());
            EXPECT_EQ(progress.labelText(), "Reading long.txt...");
            way.cancel(progress);
            files->LetGo();
        });

        Named<QPushButton>(editor, "cmdImport")->click();

        EXPECT_TRUE(cancel.Reached());
        // Also released here in case the window never showed, so no read stays blocked after the
        // pass.
        files->LetGo();
        // A cancel must produce no question and no report, and leave the file and the row at 2.
        EXPECT_EQ(prompter.TakeMessages().size(), 0u);
        EXPECT_EQ(ReadFile(folder / "Animals.pz"), FileOf({"Lion", "Zebra"}));
        EXPECT_EQ(CurrentText(*Named<QListWidget>(editor, "lstCategories")), "Animals (2)");
    }
}

// Adds a third category whose file holds bytes beyond ASCII. The export must write their UTF-8
// forms, and importing the export into a new category must give back equal phrases.
TEST_F(PuzzleFileTransferTest, ExportWritesUtf8AndImportingItBackGivesTheSamePuzzles) {
    AddAll(categories, folder.Path(),
           {{"Caf\xC3\xA9s", FileOf({"Caf\xE9 Cr\xE8me", "\x93Quoted\x94"})}});
    auto editor = Open();
    Select(*editor, "Cafés (2)");
    prompter.Choose(kExport, Desktop("cafes.txt")).Press(kExport);

    Named<QPushButton>(*editor, "cmdExport")->click();

    // The suggested path is the home folder plus the category name with a .txt extension.
    EXPECT_EQ(prompter.shown[0].defaultText, QDir::home().filePath(QString::fromUtf8("Cafés.txt")));
    EXPECT_EQ(ReadFile(desktop + "/cafes.txt"),
              "Caf\xC3\xA9 Cr\xC3\xA8me\n\xE2\x80\x9CQuoted\xE2\x80\x9D\n");
    EXPECT_EQ(prompter.Last().text,
              QString::fromUtf8("2 puzzles of the Cafés category were exported to ") +
                  Desktop("cafes.txt") + ".");

    prompter.Choose(kImport, Desktop("cafes.txt"))
        .Press(kImport, Answer::No)
        .Type(kImport, "Copy")
        .Press(kImport);
    Named<QPushButton>(*editor, "cmdImport")->click();
    EXPECT_EQ(categories.Item("Copy")->GetPhrases(), categories.Item("Caf\xC3\xA9s")->GetPhrases());
}

// New.pz does not exist yet, and it is refused as well: any .pz path in the category folder counts
// as a category file, not only ones already present.
TEST_F(PuzzleFileTransferTest, ExportNeverWritesOverACategoryFile) {
    for (const std::string& target :
         {folder / "Animals.pz", folder / "Films.pz", folder / "New.pz"}) {
        SCOPED_TRACE(target);
        auto editor = Open();
        Select(*editor, "Animals (2)");
        prompter.Choose(kExport, QString::fromStdString(target)).Press(kExport);
        Named<QPushButton>(*editor, "cmdExport")->click();
        EXPECT_TRUE(prompter.Last().text.contains("would write over a category file"));
        EXPECT_EQ(ReadFile(folder / "Animals.pz"), FileOf({"Lion", "Zebra"}));
        EXPECT_EQ(ReadFile(folder / "Films.pz"), kFilms);
        // ReadFile gives "<missing>" for a file that does not exist, so this shows New.pz was
        // never created.
        EXPECT_EQ(ReadFile(folder / "New.pz"), "<missing>");
    }
}

// Birds.pz exists on disk but belongs to no category. Naming the new category Birds keeps Robin
// from that file, reports robin as a duplicate and adds only Wren.
TEST_F(PuzzleFileTransferTest, ANewCategoryOverAStrayFileKeepsThePuzzlesTheFileHolds) {
    WriteFile(folder / "Birds.pz", FileOf({"Robin"}));
    WriteFile(desktop + "/birds.txt", "Wren\nrobin\n");
    auto editor = Open();
    prompter.Choose(kImport, Desktop("birds.txt"))
        .Press(kImport, Answer::No)
        .Type(kImport, "Birds")
        .Press(kImport);

    Named<QPushButton>(*editor, "cmdImport")->click();

    EXPECT_EQ(ReadFile(folder / "Birds.pz"), FileOf({"Robin", "Wren"}));
    EXPECT_EQ(prompter.Last().text, "1 puzzle was added to Birds.\n\n1 line was not imported:\n"
                                    "Line 2, \"robin\": already in the category");
}

} // namespace
