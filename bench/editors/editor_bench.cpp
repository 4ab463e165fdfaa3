// The puzzle editor on categories of 100, 100,000 and 200,000 puzzles: the time to open it (build
// the dialog, show it, paint it once and close it), from a file in no order and from one in the
// order the editor saves, and the time to add, edit and delete one puzzle in it.
// The editor should open a big category within a few times the cost of a small one, and a single
// change should not depend on the category's size.
//
// Runs offscreen unless QT_QPA_PLATFORM names another platform.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CategoryLibrary.h"
#include "Prompter.h"
#include "PuzzleEditor.h"
#include "PuzzleListModel.h"
#include "offscreen_bench_main.h"

namespace {

// Answers every input box with the next of a fixed round of texts and every message box with OK.
class RoundPrompter : public Prompter {
public:
    QString InputBox(QWidget*, const QString&, const QString& title, const QString&) override {
        return title == QStringLiteral("New Puzzle") ? QStringLiteral("Middle of the road")
                                                     : QStringLiteral("middle of the week");
    }
    Answer MsgBox(QWidget*, const QString&, const QString&, Icon, Buttons) override {
        return Answer::OK;
    }
};

// Puzzles of a few words each, in no particular order or sorted as the editor saves them.
std::string CategoryFile(int puzzles, bool sorted) {
    static const char* const words[] = {"Apple", "river",    "Gone", "with",  "the",  "Wind",
                                        "zebra", "Crossing", "of",   "Night", "blue", "Moon"};
    std::vector<std::string> lines;
    unsigned state = 12345;
    for (int p = 0; p < puzzles; ++p) {
        std::string line;
        for (int w = 0; w < 4; ++w) {
            state = state * 1103515245u + 12345u;
            line += words[(state >> 16) % 12];
            line += ' ';
        }
        line += std::to_string(p);
        lines.push_back(std::move(line));
    }
    if (sorted) {
        std::stable_sort(lines.begin(), lines.end(), PuzzleListModel::SortsBefore);
    }
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content + "CATEGORY=ON\r\n";
}

std::string BenchFolder() {
    return std::filesystem::temp_directory_path().string() + "/gallowby-editor-bench-" +
           std::to_string(getpid());
}

// One collection per size and order, each of one category "Big", made once per run.
CategoryLibrary& Library(int puzzles, bool sorted = false) {
    static std::map<std::pair<int, bool>, std::unique_ptr<CategoryLibrary>> libraries;
    auto& library = libraries[{puzzles, sorted}];
    if (!library) {
        const std::string folder =
            BenchFolder() + "/" + std::to_string(puzzles) + (sorted ? "-sorted" : "-unsorted");
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/Big.pz", std::ios::binary) << CategoryFile(puzzles, sorted);
        library = std::make_unique<CategoryLibrary>(folder);
        library->Add("Big.pz", "Big");
    }
    return *library;
}

// range(0): puzzles; range(1): 1 when the file is in the order the editor saves.
void BM_OpenPuzzleEditor(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)), state.range(1) != 0);
    RoundPrompter prompter;
    for (auto _ : state) {
        PuzzleEditor editor(library, "Big", prompter);
        editor.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.grab());
    }
    state.counters["puzzles"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenPuzzleEditor)
    ->ArgNames({"puzzles", "sorted"})
    ->ArgsProduct({{100, 100000, 200000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Add a puzzle (it is selected), edit it, delete it: the list ends as it began.
void BM_AddEditDeleteOnePuzzle(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)));
    RoundPrompter prompter;
    PuzzleEditor editor(library, "Big", prompter);
    editor.show();
    QApplication::processEvents();
    auto* add = editor.findChild<QPushButton*>(QStringLiteral("cmdAdd"));
    auto* edit = editor.findChild<QPushButton*>(QStringLiteral("cmdEdit"));
    auto* remove = editor.findChild<QPushButton*>(QStringLiteral("cmdDeletePuzzle"));
    for (auto _ : state) {
        add->click();
        edit->click();
        remove->click();
        QApplication::processEvents();
    }
    state.counters["puzzles"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AddEditDeleteOnePuzzle)
    ->Arg(100)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, BenchFolder());
}
