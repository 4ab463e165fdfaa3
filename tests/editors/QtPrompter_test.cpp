// The prompter the program uses: Qt's input and message boxes, answered here as a player would.
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "QtPrompter.h"
#include "editors_support.h"

using namespace editortest;
using Answer = Prompter::Answer;

// The same prefilled box is answered twice. Accept returns the edited text. Reject returns "" even
// though "Movies" had been typed into it.
TEST(QtPrompterInputBox, AnswersTheTypedTextAndCancelAsTheEmptyText) {
    for (const bool cancel : {false, true}) {
        QtPrompter prompter;
        // The watcher is set before InputBox is called, because the call does not return until the
        // modal box is closed. The callback is what closes it.
        WhenModalOpens<QInputDialog> box([&](QInputDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Rename Category");
            EXPECT_EQ(dialog.labelText(), "Enter the new name of the category");
            EXPECT_EQ(dialog.textValue(), "Films");
            dialog.setTextValue("Movies");
            if (cancel) {
                dialog.reject();
            } else {
                dialog.accept();
            }
        });
        const QString answer = prompter.InputBox(nullptr, "Enter the new name of the category",
                                                 "Rename Category", "Films");
        EXPECT_TRUE(box.Reached());
        EXPECT_EQ(answer, cancel ? "" : "Movies");
    }
}

// Yes is the default button; Esc and the close box answer No.
struct YesNoCase {
    const char* what;
    // Zero is not a key code here: it selects dialog.close(), the path the title bar's close box
    // takes.
    int key; // 0: the close box
    Answer expected;
};

void PrintTo(const YesNoCase& c, std::ostream* out) {
    *out << c.what;
}

const YesNoCase kYesNo[] = {
    {"Enter", Qt::Key_Return, Answer::Yes},
    {"Esc", Qt::Key_Escape, Answer::No},
    {"close box", 0, Answer::No},
};

class QtPrompterYesNo : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(QtPrompterYesNo, AnswersByTheKeyOrButton) {
    const YesNoCase& c = GetParam();
    QtPrompter prompter;
    WhenModalOpens<QMessageBox> box([&](QMessageBox& dialog) {
        EXPECT_EQ(dialog.text(), "Are you sure?");
        EXPECT_EQ(dialog.windowTitle(), "Delete Category?");
        EXPECT_EQ(dialog.icon(), QMessageBox::Question);
        // Yes being the default button is the reason Enter answers Yes in the first case.
        EXPECT_EQ(dialog.defaultButton(), dialog.button(QMessageBox::Yes));
        if (c.key == 0) {
            dialog.close();
        } else {
            QTest::keyClick(&dialog, static_cast<Qt::Key>(c.key));
        }
    });
    const Answer answer = prompter.MsgBox(nullptr, "Are you sure?", "Delete Category?",
                                          Prompter::Icon::Question, Prompter::Buttons::YesNo);
    EXPECT_TRUE(box.Reached());
    EXPECT_EQ(answer, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QtPrompterYesNo, ::testing::ValuesIn(kYesNo));

TEST(QtPrompterMessage, ShowsTheTextTitleAndIconWithOneOkButton) {
    QtPrompter prompter;
    WhenModalOpens<QMessageBox> box([](QMessageBox& dialog) {
        EXPECT_EQ(dialog.text(), "At least one category needs to be checked.");
        EXPECT_EQ(dialog.windowTitle(), "Nothing Checked");
        EXPECT_EQ(dialog.icon(), QMessageBox::Information);
        // A single button confirms that Buttons::OK adds nothing beyond OK.
        EXPECT_EQ(dialog.buttons().size(), 1);
        dialog.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(prompter.MsgBox(nullptr, "At least one category needs to be checked.",
                              "Nothing Checked", Prompter::Icon::Information,
                              Prompter::Buttons::OK),
              Answer::OK);
    EXPECT_TRUE(box.Reached());
}

// Retry is the default; Export and Quit and Keep answer as named; Esc, Cancel and the close box
// go back to the game.
struct RetryExportQuitCase {
    const char* what;
    const char* button; // the button's text, or a key: "Enter", "Esc"; "": the close box
    Answer expected;
};

void PrintTo(const RetryExportQuitCase& c, std::ostream* out) {
    *out << c.what;
}

const RetryExportQuitCase kRetryExportQuit[] = {
    {"Enter", "Enter", Answer::Retry},
    {"Export", "&Export...", Answer::Export},
    {"Quit and Keep", "&Quit and Keep", Answer::Quit},
    {"Cancel", "Cancel", Answer::No},
    {"Esc", "Esc", Answer::No},
    {"close box", "", Answer::No},
};

class QtPrompterRetryExportQuit : public ::testing::TestWithParam<RetryExportQuitCase> {};

TEST_P(QtPrompterRetryExportQuit, AnswersByTheKeyOrButton) {
    const RetryExportQuitCase& c = GetParam();
    QtPrompter prompter;
    WhenModalOpens<QMessageBox> box([&](QMessageBox& dialog) {
        EXPECT_EQ(dialog.defaultButton()->text(), "&Retry");
        const QString button = QString::fromUtf8(c.button);
        if (button.isEmpty()) {
            dialog.close();
        } else if (button == "Enter") {
            QTest::keyClick(&dialog, Qt::Key_Return);
        } else if (button == "Esc") {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            // The matching button is clicked and the return leaves the callback. ADD_FAILURE is
            // reached only when no button's text matched.
            for (QAbstractButton* each : dialog.buttons()) {
                if (each->text() == button) {
                    each->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << c.button;
        }
    });
    EXPECT_EQ(prompter.MsgBox(nullptr, "Not saved.", "Changes Not Saved", Prompter::Icon::Warning,
                              Prompter::Buttons::RetryExportQuit),
              c.expected);
    EXPECT_TRUE(box.Reached());
}

INSTANTIATE_TEST_SUITE_P(Cases, QtPrompterRetryExportQuit, ::testing::ValuesIn(kRetryExportQuit));

// A puzzle of any length, offered for editing and confirmed unchanged, comes back whole.
TEST(QtPrompterInputBox, AnswersALongDefaultTextWhole) {
    // The lengths sit on both sides of 32767, the largest signed 16-bit value, and well beyond it.
    for (const int length : {32767, 32768, 100000}) {
        QtPrompter prompter;
        // The length is built by repetition and then cut. For 32768, 32768/3+1 gives 10923 copies
        // of "Go ", which is 32769 characters, and left keeps 32768.
        const QString puzzle = QStringLiteral("Go ").repeated(length / 3 + 1).left(length);
        WhenModalOpens<QInputDialog> box([](QInputDialog& dialog) { dialog.accept(); });
        const QString answer = prompter.InputBox(nullptr, "Edit the text of the current puzzle.",
                                                 "Edit Puzzle", puzzle);
        EXPECT_TRUE(box.Reached());
        EXPECT_EQ(answer.size(), length);
        // EXPECT_TRUE on == prints only the length on failure, not two strings of up to 100000
        // characters.
        EXPECT_TRUE(answer == puzzle) << "length " << length;
    }
}

// Category names and puzzles reach the boxes as typed: one that looks like markup shows its
// brackets, and no box offers minimise or maximise buttons.
TEST(QtPrompterPlainText, BoxesShowMarkupAsTypedWithAFixedDialogsButtons) {
    QtPrompter prompter;
    const QString text = "The category <b>Bold already exists.";
    {
        WhenModalOpens<QMessageBox> box([&](QMessageBox& dialog) {
            // Plain text format means "<b>" shows as typed instead of starting bold text.
            EXPECT_EQ(dialog.textFormat(), Qt::PlainText);
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
            // CustomizeWindowHint must be set for the cleared min/max hint to take effect on the
            // title bar.
            EXPECT_TRUE(dialog.windowFlags() & Qt::CustomizeWindowHint);
        });
        prompter.MsgBox(nullptr, text, "Category Exists", Prompter::Icon::Information,
                        Prompter::Buttons::OK);
        EXPECT_TRUE(box.Reached());
    }
    {
        WhenModalOpens<QInputDialog> box([&](QInputDialog& dialog) {
            // Every label in the input box is checked, since the prompt label is not looked up by
            // name.
            const auto labels = dialog.findChildren<QLabel*>();
            ASSERT_FALSE(labels.isEmpty());
            for (const QLabel* label : labels) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
            }
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
        });
        prompter.InputBox(nullptr, "Rename <b>Bold to:", "Rename Category", "<b>Bold");
        EXPECT_TRUE(box.Reached());
    }
}
