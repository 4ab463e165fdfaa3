// Laying out long puzzle lines on the main window's board and opening the solve dialog on one.
// Both must grow linearly with the phrase: a phrase of short words used to take quadratic time
// (120 KB 4.9 s), and the dialog on a 200 KB word 13 s and 2.15 GB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <string>

#include "BoardFontSizes.h"
#include "MainWindow.h"
#include "PhraseBoard.h"
#include "PhraseView.h"
#include "SolveDialog.h"
#include "WindowMetrics.h"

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
    double list = 0;
    for (auto _ : state) {
        SolveDialog dialog(board, Fonts());
        dialog.show();
        QApplication::processEvents();
        list = static_cast<double>(
            dialog.findChild<PhraseView*>(QStringLiteral("GuessBoard"))->ListBytes());
        dialog.hide();
    }
    state.counters["board_list_KB"] = list / 1e3;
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

// A main window's board full of a long phrase at the smallest size, after a round's letter picks
// (`picks` of them, from A on): what the view holds and what painting it costs.
class PickedBoard {
public:
    explicit PickedBoard(int picks) : view_(Fonts(), Fonts().Fonts()) {
        const BoardArea area = MainWindow::PhraseArea();
        fresh_.LayoutPhrase(ShortWords(20'000), Fonts(), area);
        board_ = fresh_;
        view_.resize(area.right + WindowMetrics::kCellGap, area.bottom + WindowMetrics::kCellGap);
        view_.show();
        QApplication::processEvents();
        for (int pick = 0; pick < picks; ++pick) {
            Pick(pick);
        }
    }
    // One letter pick as the main window makes it: the letter is revealed, the board drawn and
    // painted.
    void Pick(int pick) {
        board_.RevealLetter(std::string(1, static_cast<char>('A' + pick % 26)));
        view_.Draw(board_);
        view_.viewport()->repaint();
    }
    void NewRound() {
        board_ = fresh_;
        view_.Clear();
    }
    PhraseView& View() { return view_; }

private:
    PhraseBoard fresh_;
    PhraseBoard board_;
    PhraseView view_;
};

// Painting the board after 26 picks: a window uncovered, a menu closed over it.
void BM_BoardRepaintAfterRound(benchmark::State& state) {
    PickedBoard picked(26);
    for (auto _ : state) {
        picked.View().viewport()->repaint();
    }
    state.counters["board_list_KB"] = static_cast<double>(picked.View().ListBytes()) / 1e3;
}
BENCHMARK(BM_BoardRepaintAfterRound)->Unit(benchmark::kMillisecond);

// A whole round of 26 picks on that board, from a cleared view: each pick's Draw and paint.
void BM_BoardRoundOfPicks(benchmark::State& state) {
    PickedBoard picked(0);
    for (auto _ : state) {
        picked.NewRound();
        for (int pick = 0; pick < 26; ++pick) {
            picked.Pick(pick);
        }
    }
    state.counters["picks"] = benchmark::Counter(static_cast<double>(state.iterations()) * 26,
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardRoundOfPicks)->Unit(benchmark::kMillisecond);

// The solve dialog on a long phrase at the smallest size, answered letter by letter (each answer
// a Draw of the whole view, and a paint): the cost of a keystroke, and what the view holds after
// `answers` of them.
void BM_SolveDialogAnswers(benchmark::State& state) {
    PhraseBoard board;
    board.LayoutPhrase(ShortWords(20'000), Fonts(), MainWindow::PhraseArea());
    double list = 0;
    for (auto _ : state) {
        SolveDialog dialog(board, Fonts());
        dialog.show();
        QApplication::processEvents();
        for (int answer = 0; answer < state.range(0); ++answer) {
            const QString letter = QString::fromStdString(dialog.Board().Letter(dialog.ArrowPos()));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter.at(0).unicode() - 'A'),
                            Qt::NoModifier, letter);
            QApplication::sendEvent(&dialog, &press);
            QApplication::processEvents();
        }
        list = static_cast<double>(
            dialog.findChild<PhraseView*>(QStringLiteral("GuessBoard"))->ListBytes());
    }
    state.counters["board_list_KB"] = list / 1e3;
    state.counters["answers"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveDialogAnswers)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
