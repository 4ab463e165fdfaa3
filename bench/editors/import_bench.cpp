// Import... of the category editor with a 60 MB list of 3.6 million lines, run as the window runs
// it: the file chosen, Yes to adding to the selected category, the report answered. While it runs,
// a timer on the window's thread ticks every few milliseconds; the longest gap between two ticks
// is the longest the window went without painting or taking a key (`longest_frame_ms`; the goal is
// under 100). `peak_rss_mb` is the most resident memory the process held during the import (the
// kernel's high-water mark, reset before it), `peak_growth_mb` that less what it held before; the
// goal is a peak growth under three times the file's size (`file_mb`).
//
// Runs offscreen unless QT_QPA_PLATFORM names another platform.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "Category.h"
#include "CategoryEditor.h"
#include "CategoryLibrary.h"
#include "Prompter.h"
#include "offscreen_bench_main.h"

namespace {

constexpr int kLines = 3'600'000;
constexpr int kTickMs = 5;

// Picks the list, adds to the selected category, and answers every report.
class ImportPrompter : public Prompter {
public:
    explicit ImportPrompter(QString list) : list_(std::move(list)) {}
    QString InputBox(QWidget*, const QString&, const QString&, const QString&) override {
        return QString();
    }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return list_; }
    Answer MsgBox(QWidget*, const QString&, const QString&, Icon, Buttons buttons) override {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::OK;
    }

private:
    QString list_;
};

std::string BenchFolder() {
    return std::filesystem::temp_directory_path().string() + "/gallowby-import-bench-" +
           std::to_string(getpid());
}

// Lines of two words and a number, about 17 bytes with the line end, all different: about 60 MB.
std::string WriteList(const std::string& path) {
    static const char* const words[] = {"Red", "Blue", "Gold", "Tan"};
    static const char* const nouns[] = {"Lion", "Wolf", "Bear", "Hawk"};
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (int i = 0; i < kLines; ++i) {
        line = words[i % 4];
        line += ' ';
        line += nouns[(i / 4) % 4];
        line += ' ';
        line += std::to_string(i);
        line += '\n';
        out << line;
    }
    return path;
}

// The process's resident memory now and its high-water mark, in kB (/proc/self/status).
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == field) {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Starts the high-water mark anew at the current resident memory.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_ImportLongList(benchmark::State& state) {
    const std::string folder = BenchFolder();
    std::filesystem::create_directories(folder + "/categories");
    const std::string list = WriteList(folder + "/list.txt");
    std::ofstream(folder + "/categories/Animals.pz", std::ios::binary)
        << "Lion\r\nZebra\r\nCATEGORY=ON\r\n";
    CategoryLibrary library(folder + "/categories");
    library.Add("Animals.pz", "Animals");
    ImportPrompter prompter(QString::fromStdString(list));
    CategoryEditor editor(library, prompter);
    editor.show();
    QApplication::processEvents();
    auto* categories = editor.findChild<QListWidget*>(QStringLiteral("lstCategories"));
    auto* import = editor.findChild<QPushButton*>(QStringLiteral("cmdImport"));

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(kTickMs);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    qint64 longestOverall = 0;
    long peakKb = 0;
    long growthKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each import starts from the same two puzzles.
        auto animals = library.Item("Animals");
        animals->SetPhrases({"Lion", "Zebra"});
        animals->SavePhrases();
        editor.LoadCategoryList();
        categories->setCurrentRow(0);
        QApplication::processEvents();
        ResetPeak();
        const long beforeKb = StatusKb("VmRSS:");
        longest = 0;
        clock.start();
        lastTick = 0;
        ticker.start();
        state.ResumeTiming();

        import->click();

        state.PauseTiming();
        longest = std::max(longest, clock.elapsed() - lastTick);
        ticker.stop();
        const long highKb = StatusKb("VmHWM:");
        peakKb = std::max(peakKb, highKb);
        growthKb = std::max(growthKb, highKb - beforeKb);
        longestOverall = std::max(longestOverall, longest);
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = static_cast<double>(longestOverall);
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["peak_growth_mb"] = static_cast<double>(growthKb) / 1024.0;
    state.counters["file_mb"] =
        static_cast<double>(std::filesystem::file_size(list)) / (1024.0 * 1024.0);
    state.counters["puzzles_after"] = library.Item("Animals")->Count();
}
BENCHMARK(BM_ImportLongList)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, BenchFolder());
}
