// Laying out long puzzle lines on the main window's board and opening the solve dialog on one.
// Both must grow linearly with the phrase: a phrase of short words used to take quadratic time
// (120 KB 4.9 s), and the dialog on a 200 KB word 13 s and 2.15 GB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "BoardFontSizes.h"
#include "MainWindow.h"
#include "PhraseBoard.h"
#include "PhraseView.h"
#include "SolveDialog.h"

namespace {

// Short words and no dash: the case that rescanned to the end at every space.
std::string ShortWords(std::size_t bytes) {
    std::string phrase;
    phrase.reserve(bytes + 8);
    while (phrase.size() < bytes) {
        phrase += "Tom ate a big fig ";
    }
    phrase.resize(bytes);
    return phrase;
}

const BoardFontSizes& Fonts() {
    static const BoardFontSizes fonts;
    return fonts;
}

// The process's peak resident size in bytes.
double PeakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

// The solve dialog on a one-word puzzle: built, laid out in its own room, shown and painted.
// It runs first, so that the process's peak resident size is the dialog's doing.
void BM_SolveDialogOnOneWord(benchmark::State& state) {
    PhraseBoard board;
    board.LayoutPhrase(std::string(static_cast<std::size_t>(state.range(0)), 'Q'), Fonts(),
                       MainWindow::PhraseArea());
    double image = 0;
    for (auto _ : state) {
        SolveDialog dialog(board, Fonts());
        dialog.show();
        QApplication::processEvents();
        image = static_cast<double>(
            dialog.findChild<PhraseView*>(QStringLiteral("GuessBoard"))->Image().sizeInBytes());
        dialog.hide();
    }
    state.counters["board_image_KB"] = image / 1e3;
    state.counters["peak_resident_MB"] = PeakResident() / 1e6;
}
BENCHMARK(BM_SolveDialogOnOneWord)->Arg(200'000)->Unit(benchmark::kMillisecond);

// The main window's layout: the design's rule, fitted into the board, shrinking as needed.
void BM_LayoutOnTheBoard(benchmark::State& state) {
    const std::string phrase = ShortWords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        PhraseBoard board;
        board.LayoutPhrase(phrase, Fonts(), MainWindow::PhraseArea());
        benchmark::DoNotOptimize(board.FontSize());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutOnTheBoard)
    ->Arg(30'000)
    ->Arg(60'000)
    ->Arg(120'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond);

// The design's rule alone, at the design size and with no edges: what the window did before.
void BM_LayoutDesignRule(benchmark::State& state) {
    const std::string phrase = ShortWords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        PhraseBoard board;
        board.LayoutPhrase(phrase, Fonts().AtSize(0));
        benchmark::DoNotOptimize(board.PhraseLength());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutDesignRule)
    ->Arg(30'000)
    ->Arg(60'000)
    ->Arg(120'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
