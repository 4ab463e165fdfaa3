// The category dialogs over 1,000, 10,000 and 50,000 categories: opening Category Options and
// pressing OK with nothing changed; opening the category editor, rebuilding its list (as after the
// puzzle editor closes), and adding, renaming and deleting one category in it. Every action should
// grow about linearly with the number of categories.
//
// Runs offscreen unless QT_QPA_PLATFORM names another platform.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CategoryEditor.h"
#include "CategoryLibrary.h"
#include "CategoryOptionsDialog.h"
#include "FileSystem.h"
#include "Prompter.h"
#include "offscreen_bench_main.h"

namespace {

// A dialog's control by the object name the windows give them.
template <typename Widget> Widget* Named(QWidget& dialog, const char* name) {
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

void Click(QWidget& dialog, const char* name) {
    Named<QPushButton>(dialog, name)->click();
}

// Answers a new category's name, a rename to a name and back, and Yes to every question.
class BenchPrompter : public Prompter {
public:
    QString InputBox(QWidget*, const QString&, const QString& title,
                     const QString& defaultText) override {
        if (title == QStringLiteral("New Category")) {
            return QStringLiteral("Bench Added");
        }
        return defaultText == QStringLiteral("Bench Renamed") ? QStringLiteral("Bench Original")
                                                              : QStringLiteral("Bench Renamed");
    }
    Answer MsgBox(QWidget*, const QString&, const QString&, Icon, Buttons buttons) override {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::OK;
    }
};

std::string BenchFolder() {
    return std::filesystem::temp_directory_path().string() + "/gallowby-dialogs-bench-" +
           std::to_string(getpid());
}

// Names of mixed letter case, so that the files' byte order is not the dialogs' order.
std::string NameOf(int i) {
    std::string name;
    unsigned state = static_cast<unsigned>(i) * 2654435761u + 1u;
    for (int letter = 0; letter < 6; ++letter) {
        state = state * 1103515245u + 12345u;
        const char base = (state >> 30) != 0 ? 'a' : 'A';
        name += static_cast<char>(base + (state >> 16) % 26);
    }
    return name + " " + std::to_string(i);
}

// One collection per size, loaded as start-up loads it (files in byte order), made once per run.
CategoryLibrary& Library(int count) {
    static std::map<int, std::unique_ptr<CategoryLibrary>> libraries;
    auto& library = libraries[count];
    if (!library) {
        const std::string folder = BenchFolder() + "/" + std::to_string(count);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < count; ++i) {
            std::ofstream(folder + "/" + NameOf(i) + ".pz", std::ios::binary)
                << "Jaws\r\nAlien\r\n"
                << (i % 3 == 0 ? "CATEGORY=OFF" : "CATEGORY=ON") << "\r\n";
        }
        std::ofstream(folder + "/Bench Original.pz", std::ios::binary) << "Heat\r\nCATEGORY=ON\r\n";
        library = std::make_unique<CategoryLibrary>(folder);
        const auto names = CategoryLibrary::ListCategoryFiles(*library->FileSystemInUse(), folder);
        for (const std::string& name : names.Value()) {
            library->Add(name, name.substr(0, name.size() - 3));
        }
    }
    return *library;
}

const std::vector<std::int64_t> kSizes = {1000, 10000, 50000};

void BM_CategoryOptionsOpen(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)));
    BenchPrompter prompter;
    for (auto _ : state) {
        CategoryOptionsDialog dialog(library, prompter);
        dialog.show();
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CategoryOptionsOpen)
    ->ArgName("categories")
    ->ArgsProduct({kSizes})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// OK with every mark as it was: no file is written.
void BM_CategoryOptionsOkUnchanged(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)));
    BenchPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<CategoryOptionsDialog>(library, prompter);
        state.ResumeTiming();
        Click(*dialog, "cmdOK");
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CategoryOptionsOkUnchanged)
    ->ArgName("categories")
    ->ArgsProduct({kSizes})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_CategoryEditorOpen(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)));
    BenchPrompter prompter;
    for (auto _ : state) {
        CategoryEditor dialog(library, prompter);
        dialog.show();
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CategoryEditorOpen)
    ->ArgName("categories")
    ->ArgsProduct({kSizes})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The rebuild that follows the puzzle editor, a rename and a delete.
void BM_CategoryEditorRebuild(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)));
    BenchPrompter prompter;
    CategoryEditor dialog(library, prompter);
    for (auto _ : state) {
        dialog.LoadCategoryList();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CategoryEditorRebuild)
    ->ArgName("categories")
    ->ArgsProduct({kSizes})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Add Category, then Delete Category on the new row: the collection ends as it began.
void BM_CategoryEditorAddThenDelete(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)));
    BenchPrompter prompter;
    CategoryEditor dialog(library, prompter);
    for (auto _ : state) {
        Click(dialog, "cmdAdd");
        Click(dialog, "cmdDelete");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CategoryEditorAddThenDelete)
    ->ArgName("categories")
    ->ArgsProduct({kSizes})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Rename Category on one row to a new name and back.
void BM_CategoryEditorRenameTwice(benchmark::State& state) {
    CategoryLibrary& library = Library(static_cast<int>(state.range(0)));
    BenchPrompter prompter;
    CategoryEditor dialog(library, prompter);
    for (auto _ : state) {
        for (int twice = 0; twice < 2; ++twice) {
            auto* list = Named<QListWidget>(dialog, "lstCategories");
            const auto rows = list->findItems(twice == 0 ? QStringLiteral("Bench Original")
                                                         : QStringLiteral("Bench Renamed"),
                                              Qt::MatchStartsWith);
            list->setCurrentItem(rows.front());
            Click(dialog, "cmdRename");
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CategoryEditorRenameTwice)
    ->ArgName("categories")
    ->ArgsProduct({kSizes})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, BenchFolder());
}
