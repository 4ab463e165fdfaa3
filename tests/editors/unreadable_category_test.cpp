// A category file that cannot be read any more while its puzzles are being edited (its
// permissions taken away, a folder put in its place): the editor and play keep the puzzles last
// read with the player's changes, the message says what is true of the file now, and the next
// save reads it afresh and succeeds once it can be read again.
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "PuzzleEditor.h"
#include "editors_support.h"
#include "faulty_file_system.h"

using namespace editortest;

namespace {

struct UnreadableCase {
    const char* what;
    std::string why; // what the message says of the file, after its path
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.what;
}

const UnreadableCase kCases[] = {
    {"permission denied", std::strerror(EACCES)},
    {"a folder in its place", "a folder, not a file"},
};

class UnreadableCategoryTest : public EditorTest,
                               public ::testing::WithParamInterface<UnreadableCase> {
protected:
    void SetUp() override {
        WriteFile(Films(), kBefore);
        categories.Add("Films.pz", "Films");
    }
    std::string Films() const { return folder / "Films.pz"; }
    bool Denied() const { return std::string(GetParam().what) == "permission denied"; }
    // As chmod 000 does for anyone but root, which the tests may run as.
    void MakeUnreadable() {
        if (Denied()) {
            disk->FailFromNow(Step::OpenForReading);
        } else {
            std::filesystem::remove(Films());
            std::filesystem::create_directory(Films());
        }
    }
    void MakeReadable() {
        if (Denied()) {
            disk->Heal();
        } else {
            std::filesystem::remove(Films());
            WriteFile(Films(), kBefore);
        }
    }
    void PressOk(const std::function<void(PuzzleEditor&)>& edit) {
        PuzzleEditor editor(categories, "Films", prompter);
        edit(editor);
        Named<QPushButton>(editor, "cmdOK")->click();
    }
    std::vector<std::string> Puzzles() const {
        auto phrases = categories.Item("Films")->GetPhrases();
        phrases.resize(static_cast<std::size_t>(categories.Item("Films")->Count()));
        return phrases;
    }

    const std::string kBefore = FileOf({"Alien", "Jaws", "Up"});
    std::shared_ptr<FaultyFileSystem> disk =
        std::make_shared<FaultyFileSystem>(Step::None, 1, EACCES);
    CategoryLibrary categories{folder.Path(), disk};
};

TEST_P(UnreadableCategoryTest, KeepsTheLastGoodPuzzlesSaysWhyAndSavesOnceReadable) {
    prompter.Type("New Puzzle", "Heat").Press("Puzzles Not Saved");
    PressOk([&](PuzzleEditor& editor) {
        Named<QPushButton>(editor, "cmdAdd")->click();
        MakeUnreadable();
    });
    const QString text = prompter.Last().text;
    EXPECT_TRUE(text.contains("could not be saved: its file cannot be read now"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(Films() + ": " + GetParam().why)))
        << text.toStdString();
    EXPECT_FALSE(text.contains("still holds")) << text.toStdString();
    // What the editor and play use: the puzzles last read and the one typed.
    EXPECT_EQ(Puzzles(), (std::vector<std::string>{"Alien", "Heat", "Jaws", "Up"}));

    // Still unreadable: the next OK says so again, nothing is lost.
    prompter.Press("Puzzles Not Saved");
    PressOk([](PuzzleEditor&) {});
    EXPECT_TRUE(prompter.Last().text.contains(QString::fromStdString(GetParam().why)));
    EXPECT_EQ(Puzzles(), (std::vector<std::string>{"Alien", "Heat", "Jaws", "Up"}));

    MakeReadable();
    PressOk([](PuzzleEditor&) {});
    EXPECT_EQ(ReadFile(Films()), FileOf({"Alien", "Heat", "Jaws", "Up"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableCategoryTest, ::testing::ValuesIn(kCases));

} // namespace
