// Locks on files and folders, as two copies of the game take them on one record of play or one
// fill of the player's folder: one holder at a time, across processes, released by closing or by
// the holder's death, never waiting on what is put where the lock file belongs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PosixFileSystem.h"
#include "library_support.h"

namespace {

using LockWait = FileSystem::LockWait;
using LockTarget = FileSystem::LockTarget;

class FileLockTest : public ::testing::Test {
protected:
    // Never waits, so a lock that is already held shows up at once as a failure instead of
    // blocking the test.
    FileResult<int> TryLock(const std::string& path, LockTarget target = LockTarget::Existing) {
        return files.OpenLocked(path, LockWait::DoNotWait, target);
    }

    testsupport::TempFolder temp;
    PosixFileSystem files;
};

TEST_F(FileLockTest, OneHolderAtATimeForAFileAndForAFolder) {
    ::mkdir((temp / "fill").c_str(), 0700);
    // The same checks run for a lock file made when it is missing and for a folder that already
    // exists.
    for (const auto& [path, target] :
         {std::pair{temp / "statistics.lock", LockTarget::FileMadeWhenMissing},
          std::pair{temp / "fill", LockTarget::Existing}}) {
        const auto held = TryLock(path, target);
        ASSERT_TRUE(held) << path << ": " << held.Error().Reason();
        const auto second = TryLock(path, target);
        ASSERT_FALSE(second) << path;
        // A second open in the same process is refused while the first descriptor holds the lock,
        // and the lock is free again once that descriptor is closed.
        EXPECT_TRUE(second.Error().Is(std::errc::operation_would_block)) << path;
        files.Close(held.Value());
        const auto after = TryLock(path, target);
        ASSERT_TRUE(after) << path;
        files.Close(after.Value());
    }
    // The lock file made on the first pass is still there after it is closed: a regular file with
    // mode 0600.
    struct stat st {};
    ASSERT_EQ(::stat((temp / "statistics.lock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileLockTest, AnExistingTargetThatIsMissingIsNeverMade) {
    const auto locked = TryLock(temp / "gone");
    ASSERT_FALSE(locked);
    EXPECT_TRUE(locked.Error().Is(std::errc::no_such_file_or_directory));
    // The failed lock leaves the temporary folder empty.
    EXPECT_EQ(testsupport::ListFolder(temp.Path()), std::vector<std::string>{});
}

TEST_F(FileLockTest, AHolderThatDiesReleasesTheLock) {
    const std::string path = temp / "statistics.lock";
    // The child sends one byte through the pipe once it has tried the lock, and the parent blocks
    // on the read, so the parent's checks run only while the child holds the lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        PosixFileSystem own;
        const bool locked =
            own.OpenLocked(path, LockWait::DoNotWait, LockTarget::FileMadeWhenMissing).Ok();
        const char byte = locked ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(ready[1], &byte, 1);
        // Killed while it holds the lock.
        ::pause();
        // _exit ends the child without running the exit handlers it copied from the test process.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    EXPECT_FALSE(TryLock(path));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto after = TryLock(path);
    EXPECT_TRUE(after);
    if (after) {
        files.Close(after.Value());
    }
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FileLockTest, AFifoWhereTheLockFileBelongsIsNeverWaitedOn) {
    const std::string path = temp / "statistics.lock";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a FIFO for reading blocks until a writer appears, so the test passes just by
    // returning; with Wait, a hang here would show that OpenLocked opened the FIFO and waited on
    // it.
    const auto locked = files.OpenLocked(path, LockWait::Wait, LockTarget::FileMadeWhenMissing);
    if (locked) {
        files.Close(locked.Value());
    }
    SUCCEED() << "returned without a writer on the FIFO";
}

} // namespace
