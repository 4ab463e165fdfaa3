/*
 * Exercises the help window, the shipped help file, the games web link and the about box through
 * Qt widgets under GoogleTest. The help tests write a page into a temporary folder with anchors
 * far apart, so the scroll position shows whether an anchor was reached. They also check that one
 * viewer window is created only when first needed, then reused and destroyed. The help file tests
 * read the shipped HTML from the source tree and compare it with the file the program locates. The
 * web link and about box tests read modal message boxes from a zero-delay timer that fires inside
 * the box's own event loop, and find the dialog's parts by object name.
 */
#include "AboutDialog.h"
#include "HelpWindow.h"
#include "ProgramFiles.h"
#include "WebLink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns the path it was given, so a caller can write and keep the name in one step. A failed
// open is only a non-fatal expectation, so the test goes on. The QFile closes when it goes out of
// scope, so the bytes are on disk once this returns.
QString WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// Each test gets its own temporary folder holding a help page, and an owner widget for the help
// window; both end with the fixture.
class HelpTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        owner.resize(200, 100);
        // Eighty filler paragraphs before each later anchor push context-7 and helponhelp well
        // below the first screen. A nonzero scroll position therefore proves the viewer jumped to
        // an anchor, and zero proves it went back to the top.
        QByteArray page = "<html><body><h1><a name=\"contents\"></a>Top</h1>";
        for (int i = 0; i < 80; ++i) {
            page += "<p>filler</p>";
        }
        page += "<h2><a name=\"context-7\"></a>Seven</h2>";
        for (int i = 0; i < 80; ++i) {
            page += "<p>filler</p>";
        }
        page += "<h2><a name=\"helponhelp\"></a>Help on help</h2></body></html>";
        helpFile = WriteFile(folder.filePath("Help.html"), page);
    }

    QTemporaryDir folder;
    QWidget owner;
    QString helpFile;
};

TEST_F(HelpTest, ShowsTheFileAtItsContentsOrAContext) {
    HelpWindow help(&owner, helpFile);
    // No viewer exists until something is shown.
    EXPECT_EQ(help.Viewer(), nullptr);
    help.ShowContext(7);
    QTextBrowser* viewer = help.Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->source().toLocalFile(), helpFile);
    // ShowContext(7) is expected to open the anchor named context-7.
    EXPECT_EQ(help.CurrentAnchor(), "context-7");
    // Context-7 sits after eighty paragraphs, so reaching it must move the view away from the top.
    EXPECT_GT(viewer->verticalScrollBar()->value(), 0);

    help.ShowContents();
    EXPECT_EQ(help.Viewer(), viewer); // one window, reused
    // The contents anchor is in the first heading, yet the expected anchor is empty and the view
    // is expected to be at the very top.
    EXPECT_EQ(help.CurrentAnchor(), "");
    EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);

    help.ShowUsingHelp();
    EXPECT_EQ(help.CurrentAnchor(), "helponhelp");
    // The index is expected to show the page with no anchor, like the contents.
    help.ShowIndex();
    EXPECT_EQ(help.CurrentAnchor(), "");
}

// A context number the file has no anchor for (a negative one among them)
// shows the contents from the top, and says so.
TEST_F(HelpTest, AContextWithoutAnAnchorShowsTheContentsAtTheTop) {
    HelpWindow help(&owner, helpFile);
    help.ShowContext(7);
    QTextBrowser* viewer = help.Viewer();
    ASSERT_NE(viewer, nullptr);
    // The view must start scrolled down, or the later checks for zero could pass without any jump
    // back.
    ASSERT_GT(viewer->verticalScrollBar()->value(), 0);
    // Each missing context is shown right after context-7, so every pass starts from a scrolled
    // view. -1 covers a negative number, and 8 covers a number the page has no anchor for.
    for (const std::int16_t missing : {std::int16_t{-1}, std::int16_t{8}}) {
        help.ShowContext(7);
        help.ShowContext(missing);
        EXPECT_EQ(help.CurrentAnchor(), "") << missing;
        EXPECT_EQ(viewer->verticalScrollBar()->value(), 0) << missing;
    }
}

TEST_F(HelpTest, CloseAndTheEndOfTheHelpObjectCloseTheWindow) {
    // QPointer clears itself when the viewer is deleted, so it can tell a destroyed window from a
    // hidden one.
    QPointer<QTextBrowser> viewer;
    {
        HelpWindow help(&owner, helpFile);
        help.ShowContents();
        viewer = help.Viewer();
        help.Close();
        // Close must delete the viewer rather than hide it, since the guarded pointer is null
        // afterwards.
        EXPECT_TRUE(viewer.isNull());
        EXPECT_EQ(help.Viewer(), nullptr);
        help.ShowContents(); // opens again
        viewer = help.Viewer();
        ASSERT_FALSE(viewer.isNull());
    }
    // Leaving the block destroys the help object, which must also destroy the viewer it reopened.
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(HelpTest, AMissingHelpFileIsReportedInTheHelpWindow) {
    // The file name contains angle brackets, so the check below also shows the name reaches the
    // plain text as written.
    HelpWindow help(&owner, folder.filePath("<missing>.html"));
    help.ShowContents();
    ASSERT_NE(help.Viewer(), nullptr);
    const QString text = help.Viewer()->toPlainText();
    EXPECT_TRUE(text.contains("could not be found")) << text.toStdString();
    EXPECT_TRUE(text.contains("<missing>.html")) << text.toStdString();
}

TEST_F(HelpTest, OpensCentredOnItsOwnerAndEscOrCtrlWClosesIt) {
    owner.setGeometry(300, 200, 400, 300);
    // The owner is shown at a known place so the centring of the viewer can be measured against
    // it.
    owner.show();
    HelpWindow help(&owner, helpFile);
    // Both closing keys are tried on the same help object, and each pass opens the window again
    // with ShowContents.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ControlModifier | Qt::Key_W)}) {
        help.ShowContents();
        QTextBrowser* viewer = help.Viewer();
        ASSERT_NE(viewer, nullptr);
        // A Manhattan distance of at most 2 pixels between the frame centres is accepted as
        // centred.
        EXPECT_LE(
            (viewer->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
            2);
        QApplication::setActiveWindow(viewer);
        // The viewer must be the active window before the keys are sent, so that its window
        // shortcuts receive them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        QTest::keySequence(viewer, keys);
        EXPECT_FALSE(viewer->isVisible()) << keys.toString().toStdString();
    }
}

TEST(HelpFile, TheShippedFileHasEveryAnchorTheProgramOpens) {
    // The source directory and the help file name come from build definitions, so the path is
    // fixed when the test is compiled.
    QFile file(QStringLiteral(GALLOWBY_SOURCE_DIR "/resources/help/" GALLOWBY_HELP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    for (const char* anchor : {"contents", "helponhelp", "context-1", "context-2", "context-3"}) {
        // Only the name="..." attribute form is searched, so an anchor written with id= alone
        // would not satisfy this check.
        EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(anchor))) << anchor;
    }
}

// The help file is found with the program's own files, by the rule that finds them from the
// executable: in the build tree this test runs from, it is the shipped file.
TEST(HelpFile, TheProgramFindsTheShippedFileBesideItsExecutable) {
    // ProgramFiles gives a std::string path, which is decoded into a QString with the local file
    // name encoding.
    QFile found(QFile::decodeName(ProgramFiles::HelpFile().c_str()));
    QFile shipped(QStringLiteral(GALLOWBY_SOURCE_DIR "/resources/help/" GALLOWBY_HELP_FILE));
    ASSERT_TRUE(found.open(QIODevice::ReadOnly)) << found.fileName().toStdString();
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(found.readAll(), shipped.readAll());
    // The bytes match the source copy, and the path must also end in the installed layout under
    // share/games.
    EXPECT_TRUE(found.fileName().endsWith("/share/games/gallowby/" GALLOWBY_HELP_FILE));
}

// The amounts and rules a player reads in the help must be those the game applies: a solve that
// is right earns the stake and 200 more, a wrong one loses only the stake, and closing a
// Categories dialog starts the draw of puzzles afresh.
TEST(HelpFile, TheShippedFileStatesTheSolveAmountsAndTheFreshDraw) {
    QFile file(QStringLiteral(GALLOWBY_SOURCE_DIR "/resources/help/" GALLOWBY_HELP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    // Rendering through QTextDocument drops tags and resolves entities. simplified() then
    // collapses line breaks and runs of spaces, so a sentence split over several HTML lines still
    // matches as one.
    document.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = document.toPlainText().simplified();
    for (const char* statement :
         {"Solving in one go, every letter right +200 for every letter that was hidden, and an "
          "extra +200",
          "Solving in one go, any letter wrong \u2212200 for every letter that was hidden",
          "you win the stake and an extra 200 points; a single wrong letter loses the stake",
          "Closing either Categories dialog starts the draw afresh",
          "at least one category must stay checked"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(statement))) << statement;
    }
}

// Receives URLs in place of the desktop's handler. QDesktopServices calls the slot by its name,
// Open, so it must be a real slot, which needs Q_OBJECT and the moc include at the end of the
// file.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

TEST(WebLinkTest, OpensTheGamesPageOfAReservedExampleDomain) {
    const QUrl address = WebLink::GamesWebAddress();
    ASSERT_TRUE(address.isValid());
    EXPECT_EQ(address.path(), "/games/index.htm");
    // Only reserved example domains are accepted.
    EXPECT_TRUE(address.host().endsWith("example.com") || address.host().endsWith("example.org") ||
                address.host().endsWith("example.net"))
        << address.host().toStdString();

    UrlCatcher catcher;
    // The handler is registered for the address's own scheme and removed straight afterwards. The
    // call must reach the catcher exactly once, with the address unchanged.
    QDesktopServices::setUrlHandler(address.scheme(), &catcher, "Open");
    WebLink::OpenGamesWebSite();
    QDesktopServices::unsetUrlHandler(address.scheme());
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front(), address);
}

TEST(WebLinkTest, WithoutABrowserSaysSoAndShowsTheAddressToCopy) {
    // The test platform opens no browser; a box must say so and offer the address.
    QString text;
    QString address;
    bool selectable = false;
    // The timer fires only once an event loop runs, which happens inside the message box's exec.
    // The lambda then reads and accepts the active modal box. If no box appears, the strings stay
    // empty and the expectations below fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            address = box->informativeText();
            selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
            box->accept();
        }
    });
    // OpenGamesWebSite returns false when no browser opens, and it returns only after the box has
    // been closed.
    EXPECT_FALSE(WebLink::OpenGamesWebSite());
    EXPECT_EQ(text, "No web browser could be opened.");
    EXPECT_TRUE(address.contains(WebLink::GamesWebAddress().toString())) << address.toStdString();
    EXPECT_TRUE(selectable);
}

// A part of the about box, found by its object name as a screen reader's or a test tool's search
// would; a missing part fails the test where it is used.
template <typename Widget> Widget* Part(const AboutDialog& about, const char* name) {
    // findChild searches every descendant. EXPECT_NE rather than ASSERT keeps the test running, so
    // each missing part is reported by its name.
    auto* part = about.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}

TEST(AboutDialogTest, ShowsTitleVersionAndLayout) {
    QWidget owner;
    AboutDialog about(&owner);
    EXPECT_EQ(about.windowTitle(), "About Gallowby");
    EXPECT_EQ(Part<QLabel>(about, "title")->text(), "Gallowby");
    EXPECT_TRUE(Part<QLabel>(about, "title")->font().bold());
    EXPECT_TRUE(Part<QLabel>(about, "title")->font().italic());
    // The project's version as the build states it, not as the about box computes it.
    EXPECT_EQ(Part<QLabel>(about, "version")->text(), "Version " GALLOWBY_PROJECT_VERSION);
    EXPECT_FALSE(Part<QLabel>(about, "description")->text().isEmpty());
    EXPECT_EQ(Part<QPushButton>(about, "systemInfo")->text(), "&System Info...");
    EXPECT_TRUE(Part<QPushButton>(about, "ok")->isDefault());
    // The designed width and buttons, right-aligned under the separator below the last line of
    // text, each at least as wide as designed.
    EXPECT_EQ(about.width(), 328);
    // Positions are measured from the bottom row of the web address line, so the checks hold
    // however tall the wrapped text above it is.
    const int below = Part<QLabel>(about, "webAddress")->geometry().bottom();
    const QRect ok = Part<QPushButton>(about, "ok")->geometry();
    const QRect systemInfo = Part<QPushButton>(about, "systemInfo")->geometry();
    // If the web address line ends at row 150, OK's top right must be (318, 167) and System Info's
    // must be (318, 197), one row of buttons 30 pixels under the other.
    EXPECT_EQ(ok.topRight(), QPoint(318, below + 17));
    EXPECT_EQ(systemInfo.topRight(), QPoint(318, below + 47));
    EXPECT_GE(ok.width(), 84);
    EXPECT_GE(systemInfo.width(), 83);
    EXPECT_EQ(ok.height(), 23);
    EXPECT_EQ(systemInfo.height(), 23);
    // System Info starts at below + 47 and is 23 rows tall, so its last row is below + 69. A
    // dialog height of below + 77 therefore leaves 7 rows beneath it.
    EXPECT_EQ(about.height(), below + 77);
}

TEST(AboutDialogTest, NamesLicenceCopyrightCreditsAndAddressWithoutAGap) {
    AboutDialog about;
    EXPECT_TRUE(Part<QLabel>(about, "copyright")->text().startsWith("Copyright \u00A9 2026"));
    EXPECT_TRUE(Part<QLabel>(about, "credits")->text().contains("media generator"));
    // The licence links to its text as installed with the game, which is there and is the GPL.
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    QLabel* licence = Part<QLabel>(about, "licence");
    EXPECT_TRUE(licence->text().contains("GPL-3.0-or-later"));
    const auto target = link.match(licence->text());
    ASSERT_TRUE(target.hasMatch()) << licence->text().toStdString();
    // The captured href must be a file URL: toLocalFile turns it into a path, and the file there
    // must open and hold the licence heading.
    QFile text(QUrl(target.captured(1)).toLocalFile());
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << target.captured(1).toStdString();
    EXPECT_TRUE(text.readAll().contains("GNU GENERAL PUBLIC LICENSE"));
    // With openExternalLinks set, a click hands the URL to the desktop instead of only emitting a
    // signal.
    EXPECT_TRUE(licence->openExternalLinks());
    QLabel* web = Part<QLabel>(about, "webAddress");
    EXPECT_EQ(link.match(web->text()).captured(1), GALLOWBY_WEB_ADDRESS);
    EXPECT_TRUE(web->openExternalLinks());
    // From the version down, each line follows the one above closely and holds its whole text.
    const char* lines[] = {"version", "description", "copyright",
                           "licence", "credits",     "webAddress"};
    // -1 means no line has been seen yet, so the first line, the version, is not checked for a gap
    // above it.
    int bottom = -1;
    for (const char* name : lines) {
        QLabel* line = Part<QLabel>(about, name);
        // A word-wrapped label needs the height that fits its current width, and a single-line
        // label needs its size hint. A shorter label would cut off its text.
        const int needed =
            line->wordWrap() ? line->heightForWidth(line->width()) : line->sizeHint().height();
        EXPECT_GE(line->height(), needed) << name;
        if (bottom >= 0) {
            // bottom is the last row of the previous line, inclusive, so touching lines differ by
            // 1 and a limit of 3 allows at most 2 empty rows between them.
            EXPECT_LE(line->y() - bottom, 3) << "gap above " << name;
        }
        bottom = line->geometry().bottom();
    }
}

TEST(AboutDialogTest, VersionTextHasNoLeadingZeros) {
    // Each part is written as a plain decimal: 1, 0, 0 gives 1.0.0 rather than padded fields, and
    // a part of several digits such as 305 appears whole.
    EXPECT_EQ(AboutDialog::VersionText(3, 1, 7), "Version 3.1.7");
    EXPECT_EQ(AboutDialog::VersionText(1, 0, 0), "Version 1.0.0");
    EXPECT_EQ(AboutDialog::VersionText(10, 20, 305), "Version 10.20.305");
}

TEST(AboutDialogTest, EscapeAndOkCloseTheBox) {
    AboutDialog about;
    // Each timer is queued before exec and fires inside the dialog's event loop. Parenting it to
    // the dialog ties the callback to the dialog's lifetime.
    QTimer::singleShot(0, &about, [&] { Part<QPushButton>(about, "ok")->click(); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    // The same dialog runs a second time: Escape must reject it and leave it hidden.
    QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, Qt::Key_Escape); });
    EXPECT_EQ(about.exec(), QDialog::Rejected);
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutDialogTest, WithoutASystemInformationProgramSaysItIsUnavailable) {
    QTemporaryDir empty;
    AboutDialog about;
    // An empty folder as the only place to search means no system information program can be
    // found.
    about.SetSearchFolders({empty.path()});
    QString title;
    QString text;
    QString looked;
    // The message box is modal: read and close it from inside its own event loop.
    QTimer::singleShot(0, &about, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        looked = box->informativeText();
        box->accept();
    });
    // The click opens the modal box before it returns, and the timer reads the box inside that
    // loop, so the strings are filled in by the time the expectations run.
    Part<QPushButton>(about, "systemInfo")->click();
    EXPECT_EQ(text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(title, "Gallowby");
    // The informative text lists every known program name, separated by commas and ended with a
    // full stop.
    EXPECT_EQ(looked, "None of these programs was found: " +
                          AboutDialog::SystemInfoPrograms().join(", ") + ".");
}

TEST(AboutDialogTest, EnterPressesTheFocusedButtonAndOkOtherwise) {
    QTemporaryDir empty;
    AboutDialog about;
    about.SetSearchFolders({empty.path()});
    // The dialog is shown without blocking and made active, so the key clicks reach its focused
    // buttons.
    about.show();
    QApplication::setActiveWindow(&about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QString text;
    QTimer::singleShot(0, &about, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    Part<QPushButton>(about, "systemInfo")->setFocus();
    // Return on a focused button that is not the default must press that button, not the default
    // OK.
    QTest::keyClick(Part<QPushButton>(about, "systemInfo"), Qt::Key_Return);
    EXPECT_EQ(text, "System Information Is Unavailable At This Time");
    EXPECT_TRUE(about.isVisible()) << "Enter on System Info must not close the box";

    Part<QPushButton>(about, "ok")->setFocus();
    // With OK focused, Return must accept the dialog and close it.
    QTest::keyClick(Part<QPushButton>(about, "ok"), Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutDialogTest, FindsTheFirstKnownProgramThatIsExecutable) {
    QTemporaryDir folder;
    // The names are in order of preference. At least two are needed: a first choice that fails and
    // a second that succeeds.
    const QStringList names = AboutDialog::SystemInfoPrograms();
    ASSERT_GE(names.size(), 2);
    // A plain file of the best name does not count; an executable of the next name does.
    WriteFile(folder.filePath(names[0]), "not a program");
    // Only the second file is given owner read and execute permission. The first keeps the
    // permissions it was written with and must not count.
    const QString runnable = WriteFile(folder.filePath(names[1]), "#!/bin/sh\n");
    QFile::setPermissions(runnable, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(AboutDialog::FindSystemInfoProgram({folder.path()}), runnable);
    // A folder that does not exist yields an empty string.
    EXPECT_EQ(AboutDialog::FindSystemInfoProgram({folder.filePath("nowhere")}), "");
}

} // namespace

#include "HelpAndAbout_test.moc"
