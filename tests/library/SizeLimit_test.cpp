// A category file larger than the documented limit is refused before it is read, also one that
// grows while it is read, and no save writes one: a huge file costs neither the memory nor the time
// its reading would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "CategoryLibrary.h"
#include "PosixFileSystem.h"
#include "SafeFiles.h"
#include "library_support.h"

using testsupport::ListFolder;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

// The error texts below give this limit as 64 MB.
constexpr std::uint64_t kLimit = SafeFiles::kMaxFileBytes;

// A file of `size` bytes that takes no room on disk: a first line, then NUL bytes.
void WriteSparse(const std::string& path, std::uint64_t size) {
    WriteFile(path, "Jaws\r\n");
    std::filesystem::resize_file(path, size);
}

// A file that never ends, as one still being written by another program: every read gives more.
class EndlessFile : public PosixFileSystem {
public:
    // Bytes handed out so far, letting the test bound how much the reader took.
    std::uint64_t delivered = 0;

    // Ignores the descriptor and fills every request with 'A', never returning 0, so a reader
    // relying on end of file alone would not stop.
    FileResult<std::size_t> Read(int, char* buffer, std::size_t size) override {
        std::memset(buffer, 'A', size);
        delivered += size;
        return size;
    }
};

} // namespace

// One byte over the limit: the category is unreadable with no puzzles, and even a pending change
// must not save over it, so the file keeps its size.
TEST(SizeLimit, AFileAboveTheLimitIsRefusedUnreadAndNeverWritten) {
    TempFolder folder;
    WriteSparse(folder / "Films.pz", kLimit + 1);
    CategoryLibrary categories(folder.Path());
    const auto films = categories.Add("Films.pz", "Films");
    EXPECT_TRUE(films->Unreadable());
    EXPECT_EQ(films->UnreadableReason(),
              folder / "Films.pz: larger than 64 MB, the most a category file may hold");
    EXPECT_EQ(films->Count(), 0);
    films->SetEnabled(!films->Enabled());
    EXPECT_FALSE(films->SavePhrases());
    EXPECT_EQ(std::filesystem::file_size(folder / "Films.pz"), kLimit + 1);
}

// A file of exactly kLimit bytes is read whole: the limit itself is allowed.
TEST(SizeLimit, AFileOfExactlyTheLimitIsRead) {
    TempFolder folder;
    WriteSparse(folder / "Films.pz", kLimit);
    const SafeFiles files(std::make_shared<PosixFileSystem>());
    const auto content = files.ReadAll(folder / "Films.pz");
    ASSERT_TRUE(content.Ok());
    EXPECT_EQ(content.Value().bytes.size(), kLimit);
}

// A size check when the file is opened cannot catch growth; reading must stop at most one byte
// past the limit and fail with EFBIG and the same message.
TEST(SizeLimit, AFileThatGrowsWhileItIsReadIsReadNoFurtherThanTheLimit) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", "Jaws\r\nCATEGORY=ON\r\n");
    const auto endless = std::make_shared<EndlessFile>();
    const auto content = SafeFiles(endless).ReadAll(folder / "Films.pz");
    ASSERT_FALSE(content.Ok());
    EXPECT_EQ(content.Error().number, EFBIG);
    EXPECT_EQ(content.Error().Reason(),
              folder / "Films.pz: larger than 64 MB, the most a category file may hold");
    EXPECT_LE(endless->delivered, kLimit + 1);
}

// The two halves already make kLimit bytes, and the two line ends and the CATEGORY line push the
// file past it, so the save is refused before anything is written and no temporary file stays.
TEST(SizeLimit, ASaveAboveTheLimitIsRefusedAndTheOldFileStays) {
    TempFolder folder;
    WriteFile(folder / "Films.pz", "Jaws\r\nCATEGORY=ON\r\n");
    CategoryLibrary categories(folder.Path());
    const auto films = categories.Add("Films.pz", "Films");
    films->SetPhrases({std::string(kLimit / 2, 'A'), std::string(kLimit / 2, 'B')});
    EXPECT_FALSE(films->SavePhrases());
    EXPECT_EQ(films->LastSaveFailure().kind, Category::SaveFailure::Kind::NotWritten);
    EXPECT_EQ(films->LastSaveFailure().Reason(),
              folder / "Films.pz: larger than 64 MB, the most a category file may hold");
    EXPECT_EQ(ReadFile(folder / "Films.pz"), "Jaws\r\nCATEGORY=ON\r\n");
    EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"Films.pz"});
}

// Lines end at CR LF; a lone LF counts as a character of its line, so "\n" plus 32767 Qs makes the
// 32768 of the message, while an LF after a CR LF starts a line of its own and the long line stays
// at 32767.
TEST(PuzzleLengthLimit, AFileHoldingALongerLineIsRefusedWhereItIsReadAndKeptAsItIs) {
    const std::string longest(32767, 'Q');
    struct Case {
        const char* what;
        std::string content;
        bool refused;
    };
    const Case cases[] = {
        {"the longest puzzle", longest + "\r\nCATEGORY=ON\r\n", false},
        {"the longest as the unterminated last line", "Jaws\r\n" + longest, false},
        {"an LF after the CR is no character", "Jaws\r\n" + longest + "\r\n\n", false},
        {"one character more", "Jaws\r\n" + longest + "Q\r\nCATEGORY=ON\r\n", true},
        {"one more as the last line", "Jaws\r\n" + longest + "Q", true},
        {"a lone LF is a character", "\n" + longest + "\r\nCATEGORY=ON\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteFile(folder / "Films.pz", c.content);
        CategoryLibrary categories(folder.Path());
        const auto films = categories.Add("Films.pz", "Films");
        EXPECT_EQ(films->Unreadable(), c.refused);
        if (c.refused) {
            EXPECT_EQ(films->UnreadableReason(),
                      folder / "Films.pz: a line of 32768 characters; a puzzle may have at most "
                               "32767");
            // A refused file plays no puzzle, and a later change with a save must leave its
            // content exactly as it was.
            EXPECT_EQ(films->Count(), 0) << "nothing of it is played";
            films->SetEnabled(!films->Enabled());
            EXPECT_FALSE(films->SavePhrases());
            EXPECT_EQ(ReadFile(folder / "Films.pz"), c.content);
        } else {
            EXPECT_GE(films->Count(), 1);
        }
    }
}
