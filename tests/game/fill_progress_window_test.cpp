// The window of a long first-start fill: there from the first file, counting, gone at the end.
#include <gtest/gtest.h>

#include <QProgressDialog>

#include "FillProgressWindow.h"

// Window() is null before the first report and again after the last one, so the null check at the
// end shows the window is gone once all 20000 files are reported.
TEST(FillProgressWindowTest, ALongFillShowsItsProgressFromTheFirstFileAndClosesAtTheEnd) {
    FillProgressWindow progress(QStringLiteral("\u201C~/.local/share/gallowby\u201D"));
    // The first report, at zero files done, must already make the window, because the total of
    // 20000 is large enough to earn one.
    progress.Report(0, 20000);
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_TRUE(progress.Window()->isVisible()) << "shown at once, not after a delay";
    EXPECT_EQ(progress.Window()->maximum(), 20000);
    EXPECT_EQ(progress.Window()->labelText(),
              QStringLiteral("Copying the categories into \u201C~/.local/share/gallowby\u201D: 0 "
                             "of 20000 files."));
    // Each file is reported one by one, as a fill does, so value and label must follow the latest
    // count: 10000 of 20000 after this loop.
    for (std::size_t done = 1; done <= 10000; ++done) {
        progress.Report(done, 20000);
    }
    EXPECT_EQ(progress.Window()->value(), 10000);
    EXPECT_EQ(progress.Window()->labelText(),
              QStringLiteral("Copying the categories into \u201C~/.local/share/gallowby\u201D: "
                             "10000 of 20000 files."));
    progress.Report(20000, 20000);
    EXPECT_EQ(progress.Window(), nullptr);
}

TEST(FillProgressWindowTest, AShortFillShowsNoWindow) {
    FillProgressWindow progress(QStringLiteral("folder"));
    // The total here is one below kFilesWorthAWindow, and no report from zero up to the
    // second-to-last file may make a window.
    for (std::size_t done = 0; done < FillProgressWindow::kFilesWorthAWindow - 1; ++done) {
        progress.Report(done, FillProgressWindow::kFilesWorthAWindow - 1);
        ASSERT_EQ(progress.Window(), nullptr);
    }
}
