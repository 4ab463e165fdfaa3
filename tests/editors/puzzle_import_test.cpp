// Importing a player's text file of puzzles into a category, and exporting one: what is added,
// what is refused and the exact report, for the kinds of file players have.
#include "PuzzleImport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLocale>
#include <filesystem>

#include "ImportReport.h"
#include "PosixFileSystem.h"
#include "PuzzleExport.h"
#include "SafeFiles.h"
#include "TaskProgress.h"
#include "Utf8.h"
#include "library_support.h"

using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

using Puzzles = std::vector<std::string>;

// One row of the table test: the file's raw bytes, the puzzles the category already holds, the
// puzzles the import should add in their order, and the whole report text expected for it.
struct ImportCase {
    const char* what;
    std::string file;
    Puzzles existing; // the category's puzzles, Windows-1252
    Puzzles added;    // Windows-1252
    std::string report;
};

// The category name appears only in the report text; FromBytes is never given it.
const QString kAnimals = QStringLiteral("Animals");

TEST(PuzzleImport, EachKindOfFileAddsAndRefusesTheRightLinesWithTheExactReport) {
    // This word has 34 letters, past the 20-character word limit. The report cuts the refused line
    // after 40 characters ("The " plus the word plus " S") and adds "...". The next line's
    // 20-letter word is still added, so a word of exactly 20 letters is allowed.
    const std::string tooLong = "Supercalifragilisticexpialidocious";
    const ImportCase cases[] = {
        {"UTF-8 without a mark, LF",
         "Lion\nTiger\n",
         {},
         {"Lion", "Tiger"},
         "2 puzzles were added to Animals."},
        {"UTF-8 with a mark, CR LF, accents",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9 Cat\r\nNa\xC3\xAFve Newt\r\n",
         {},
         {"Caf\xC3\xA9 Cat", "Na\xC3\xAFve Newt"},
         "2 puzzles were added to Animals."},
        {"Windows-1252, CR LF",
         "Caf\xE9 Cat\r\n\x93Quoted\x94 Quail\r\n",
         {},
         {"Caf\xC3\xA9 Cat", "\xE2\x80\x9CQuoted\xE2\x80\x9D Quail"},
         "2 puzzles were added to Animals."},
        {"old Mac line ends, blank lines and spaces around",
         "\r  Lion  \r\r\t\r Polar Bear\r",
         {},
         {"Lion", "Polar Bear"},
         "2 puzzles were added to Animals."},
        {"the last line without an end",
         "Lion\nTiger",
         {},
         {"Lion", "Tiger"},
         "2 puzzles were added to Animals."},
        {"one puzzle", "Gnu", {}, {"Gnu"}, "1 puzzle was added to Animals."},
        {"characters Windows-1252 lacks",
         "Lion\nCat \xE2\x98\x95 and \xE4\xB8\xAD \xE2\x98\x95\nTiger\n",
         {},
         {"Lion", "Tiger"},
         "2 puzzles were added to Animals.\n\n1 line was not imported:\n"
         "Line 2, \"Cat \xE2\x98\x95 and \xE4\xB8\xAD \xE2\x98\x95\": a category file cannot hold "
         "\xE2\x98\x95 \xE4\xB8\xAD"},
        {"a word longer than the puzzle editor takes, and one just short enough",
         "The " + tooLong + " Song\nAbcdefghijklmnopqrst\n",
         {},
         {"Abcdefghijklmnopqrst"},
         "1 puzzle was added to Animals.\n\n1 line was not imported:\n"
         "Line 1, \"The Supercalifragilisticexpialidocious S...\": a word is longer than 20 "
         "characters"},
        {"duplicates of the category and of earlier lines, in any case",
         "Lion\nzebra\nLION\nTiger\n  lion \n",
         {"Zebra", "Gnu"},
         {"Lion", "Tiger"},
         "2 puzzles were added to Animals.\n\n3 lines were not imported:\n"
         "Line 2, \"zebra\": already in the category\n"
         "Line 3, \"LION\": the same as line 1\n"
         "Line 5, \"lion\": the same as line 1"},
        {"a tab inside a line",
         "Lion\tTiger\n",
         {},
         {},
         "No puzzles were added to Animals.\n\n1 line was not imported:\n"
         "Line 1, \"Lion\tTiger\": holds a tab or another control character"},
        {"a mark, then a line that is not UTF-8",
         "\xEF\xBB\xBFLion\nCaf\xE9\n",
         {},
         {"Lion"},
         "1 puzzle was added to Animals.\n\n1 line was not imported:\n"
         "Line 2, \"Caf\xC3\xA9\": not UTF-8 text"},
        {"an empty file", "", {}, {}, "The file holds no puzzles, so nothing was imported."},
        {"only blank lines and a mark",
         "\xEF\xBB\xBF\r\n  \r\n\t\n",
         {},
         {},
         "The file holds no puzzles, so nothing was imported."},
        {"a binary file",
         std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         {},
         {},
         "This is not a text file, so nothing was imported."},
        {"UTF-16",
         "\xFF\xFEL\0i\0o\0n\0",
         {},
         {},
         "This file is UTF-16 text, which cannot be imported. Save it as UTF-8 and try again."},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        // FromBytes works on the bytes alone, so no file is written. The report is built
        // afterwards from the same result, so Added and the text describe one import.
        const PuzzleImport result = PuzzleImport::FromBytes(c.file, c.existing);
        EXPECT_EQ(result.Added(), c.added);
        EXPECT_EQ(ImportReport::Text(result, kAnimals).toStdString(), c.report);
    }
}

TEST(PuzzleImport, AMissingOrUnreadableFileAddsNothingAndSaysWhy) {
    TempFolder folder;
    // SafeFiles wraps a real PosixFileSystem, so the reason text comes from the operating system,
    // such as "No such file or directory".
    const SafeFiles files(std::make_shared<PosixFileSystem>());
    // A directory with a text file's name: the import has to tell it apart by what it is, not by
    // its name.
    std::filesystem::create_directory(folder / "a folder.txt");
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {folder / "missing.txt", folder / "missing.txt: No such file or directory"},
        {folder / "a folder.txt", folder / "a folder.txt: a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The last argument is the category's existing puzzles, empty here. Both cases end as
        // FileProblem::Unreadable, and the report puts the path and reason after a fixed sentence
        // and a blank line.
        const PuzzleImport result = PuzzleImport::FromFile(files, c.path, {});
        EXPECT_EQ(result.Problem(), PuzzleImport::FileProblem::Unreadable);
        EXPECT_TRUE(result.Added().empty());
        EXPECT_EQ(ImportReport::Text(result, kAnimals).toStdString(),
                  "The file could not be read, so nothing was imported.\n\n" + c.why);
    }
}

// Numbers as a player in the United States reads them, whatever the test's own locale.
class EnglishNumbers {
public:
    // before_ is built before this body runs, so it holds the default locale as it was, and the
    // destructor restores it; the change lasts only for the object's scope. The report's "32,767"
    // depends on the comma grouping this locale gives.
    EnglishNumbers() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishNumbers() { QLocale::setDefault(before_); }

private:
    QLocale before_;
};

TEST(PuzzleImport, PastTheLimitLinesAreOnlyCountedAndTheReportNamesTheLimit) {
    const EnglishNumbers numbers;
    Puzzles almostFull;
    // Fills the category to one below kMaxPuzzles, with distinct names; the report names the limit
    // as 32,767.
    for (std::size_t i = 0; i + 1 < PuzzleImport::kMaxPuzzles; ++i) {
        almostFull.push_back(std::to_string(i) + "P");
    }
    Puzzles full = almostFull;
    full.push_back("Last");
    std::string manyLines;
    for (int i = 0; i < 25; ++i) {
        manyLines += "New " + std::to_string(i) + "\n\n";
    }
    const struct {
        const char* what;
        // A reference, so neither large vector is copied into a case.
        const Puzzles& existing;
        std::string file;
        Puzzles added;
        std::string report;
    } cases[] = {
        {"room for one",
         almostFull,
         manyLines,
         {"New 0"},
         "1 puzzle was added to Animals.\n\nA category holds at most 32,767 puzzles, so the 24 "
         "lines from line 3 on were not imported."},
        // Past the limit even a line that would be refused for itself is only counted.
        {"full already",
         full,
         "\nLion\n",
         {},
         "No puzzles were added to Animals.\n\nA category holds at most 32,767 puzzles, so line 2 "
         "was not imported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PuzzleImport result = PuzzleImport::FromBytes(c.file, c.existing);
        EXPECT_EQ(result.Added(), c.added);
        // Lines past the limit are not refusals: RefusedCount stays 0, and the report covers them
        // in one sentence instead of listing each line.
        EXPECT_EQ(result.RefusedCount(), 0u);
        EXPECT_EQ(ImportReport::Text(result, kAnimals).toStdString(), c.report);
    }
}

TEST(PuzzleImport, ManyRefusalsKeepAHundredAndTheReportListsTwentyThenCounts) {
    std::string file = "Lion\n";
    for (int i = 0; i < 150; ++i) {
        file += "LION\n";
    }
    const PuzzleImport result = PuzzleImport::FromBytes(file, {});
    EXPECT_EQ(result.Added(), Puzzles{"Lion"});
    EXPECT_EQ(result.RefusedCount(), 150u);
    ASSERT_EQ(result.Refused().size(), PuzzleImport::kRefusalsKept);
    EXPECT_EQ(result.Refused().back().line, 101);
    const std::string report = ImportReport::Text(result, kAnimals).toStdString();
    EXPECT_TRUE(report.starts_with("1 puzzle was added to Animals.\n\n150 lines were not "
                                   "imported:\nLine 2, \"LION\": the same as line 1\n"))
        << report;
    EXPECT_TRUE(report.ends_with("\nLine 21, \"LION\": the same as line 1\n... and 130 more "
                                 "lines."))
        << report;
}

TEST(PuzzleImport, ReportsHowFarItIsAndStopsWhenCancelled) {
    std::string file;
    // Builds 100000 distinct lines, far more than kMaxPuzzles, so the limit is reached partway
    // through the file.
    for (int i = 0; i < 100000; ++i) {
        file += "Puzzle " + std::to_string(i) + "\r\n";
    }
    TaskProgress whole;
    const PuzzleImport done = PuzzleImport::FromBytes(file, {}, &whole);
    EXPECT_FALSE(done.Cancelled());
    EXPECT_EQ(done.Added().size(), PuzzleImport::kMaxPuzzles);
    // Added stops at kMaxPuzzles, but Done and Total both equal the byte count, so progress covers
    // the whole file, lines past the limit included.
    EXPECT_EQ(whole.Done(), file.size());
    EXPECT_EQ(whole.Total(), file.size());

    TaskProgress cancelled;
    // Cancelled before the import starts, so it stops with nothing added and reports this through
    // Cancelled().
    cancelled.Cancel();
    const PuzzleImport stopped = PuzzleImport::FromBytes(file, {}, &cancelled);
    EXPECT_TRUE(stopped.Cancelled());
    EXPECT_TRUE(stopped.Added().empty());
}

TEST(PuzzleExport, ExportThenImportGivesTheSamePuzzles) {
    const Puzzles puzzles = {"Caf\xC3\xA9 Cat",     "\xE2\x80\x9CQuoted\xE2\x80\x9D Quail",
                             "Na\xC3\xAFve Newt",   "Lion",
                             "\xE2\x82\xACuro Eel", "It's a Wonderful Life"};
    const std::string text = PuzzleExport::Text(puzzles);
    // The first 10 bytes are the first puzzle in UTF-8 (its accented letter takes two bytes)
    // followed by a lone LF.
    EXPECT_EQ(text.substr(0, 10), "Caf\xC3\xA9 Cat\n") << "UTF-8, one puzzle a line";
    EXPECT_TRUE(Utf8::IsValid(text));
    EXPECT_EQ(PuzzleImport::FromBytes(text, {}).Added(), puzzles);
    // An empty puzzle gives no line at all, not even a bare line end.
    EXPECT_EQ(PuzzleExport::Text({""}), "") << "an emptied category has no puzzle line";
}

TEST(PuzzleExport, NeverWritesOverACategoryFile) {
    TempFolder top;
    std::filesystem::create_directories(top / "categories");
    std::filesystem::create_directories(top / "desktop");
    // A std::string, so later paths can be joined with + as well as with /.
    const std::string categories = top / "categories";
    const std::string file = categories + "/Animals.pz";
    // The category file exists before the links are made, so they resolve to it.
    WriteFile(file, "Lion\r\nCATEGORY=ON\r\n");
    std::filesystem::create_symlink(file, top / "desktop/link.txt");
    // A hard link is the same file under another name, so only a check of the file's identity, not
    // of its path, can catch it.
    std::filesystem::create_hard_link(file, top / "desktop/hard.txt");
    // A target hits when it is the category file reached by its own path, by a path with .. and .,
    // or through a symbolic or hard link. Any .pz name in the categories folder also hits, with
    // the extension matched ignoring case. Another extension there, or a .pz outside the folder,
    // does not hit.
    const struct {
        std::string target;
        bool hits;
    } cases[] = {
        {file, true},
        {top / "desktop/../categories/./Animals.pz", true},
        {top / "desktop/link.txt", true},
        {top / "desktop/hard.txt", true},
        {categories + "/Birds.pz", true}, // would become a category
        {categories + "/Birds.PZ", true},
        {categories + "/Animals.txt", false},
        {top / "desktop/Animals.pz", false},
        {top / "desktop/Animals.txt", false},
    };
    for (const auto& c : cases) {
        // Arguments: the export target, the category file being edited, and the categories folder.
        EXPECT_EQ(PuzzleExport::HitsCategoryFile(c.target, file, categories), c.hits) << c.target;
    }
}

} // namespace
