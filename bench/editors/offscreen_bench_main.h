// The main() of a benchmark of windows: offscreen unless told otherwise, a QApplication for the
// widgets, and the benchmarks' scratch folder removed when they are done.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <system_error>

inline int RunOffscreenBenchmarks(int argc, char** argv, const std::filesystem::path& scratch) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
