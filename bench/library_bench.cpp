// Loading a large category folder against the floor of merely reading its bytes, and drawing a
// whole jukebox cycle.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CCategories.h"
#include "CJukebox.h"
#include "FileSystem.h"
#include "RandomSource.h"

namespace {

constexpr int kFiles = 200;
constexpr int kPuzzlesPerFile = 5000;

// 200 files of 5,000 puzzles each, made once per run in the build tree.
const std::string& Folder() {
    static const std::string folder = [] {
        const std::string path = std::filesystem::temp_directory_path().string() +
                                 "/gallowby-bench-" + std::to_string(getpid());
        std::filesystem::create_directories(path);
        for (int f = 0; f < kFiles; ++f) {
            std::string content;
            for (int p = 0; p < kPuzzlesPerFile; ++p) {
                content +=
                    "Puzzle number " + std::to_string(p) + " of file " + std::to_string(f) + "\r\n";
            }
            content += "CATEGORY=ON\r\n";
            std::ofstream(path + "/Category " + std::to_string(f) + ".pz", std::ios::binary)
                << content;
        }
        return path;
    }();
    return folder;
}

void BM_LoadFolderAndRefill(benchmark::State& state) {
    const std::string& folder = Folder();
    RandomSource random(1);
    for (auto _ : state) {
        CCategories categories(folder);
        for (const auto& name : categories.FileSystemInUse()->ListCategoryFiles(folder)) {
            categories.Add(name, name.substr(0, name.size() - 3));
        }
        CJukebox jukebox(categories, random);
        jukebox.ResetList();
        benchmark::DoNotOptimize(jukebox.PoolSize());
    }
    state.counters["puzzles"] = kFiles * kPuzzlesPerFile;
}
BENCHMARK(BM_LoadFolderAndRefill)->Unit(benchmark::kMillisecond);

void BM_ReadFolderBytesOnly(benchmark::State& state) {
    const std::string& folder = Folder();
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const int fd = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
            struct stat st {};
            fstat(fd, &st);
            std::string data(static_cast<std::size_t>(st.st_size), '\0');
            std::size_t used = 0;
            while (used < data.size()) {
                const ssize_t n = read(fd, data.data() + used, data.size() - used);
                if (n <= 0) {
                    break;
                }
                used += static_cast<std::size_t>(n);
            }
            close(fd);
            total += used;
            benchmark::DoNotOptimize(data.data());
        }
    }
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_ReadFolderBytesOnly)->Unit(benchmark::kMillisecond);

void BM_DrawWholeCycle(benchmark::State& state) {
    const int puzzles = static_cast<int>(state.range(0));
    CCategories categories(Folder());
    auto category = categories.Add("Category 0.pz", "Category 0");
    std::vector<std::string> phrases;
    for (int i = 0; i < puzzles; ++i) {
        phrases.push_back("A puzzle of moderate length " + std::to_string(i));
    }
    category->SetPhrases(phrases);
    RandomSource random(1);
    CJukebox jukebox(categories, random);
    for (auto _ : state) {
        jukebox.ResetList();
        for (int i = 0; i < puzzles; ++i) {
            jukebox.GetNewPhrase();
            benchmark::DoNotOptimize(jukebox.Phrase().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * puzzles);
}
BENCHMARK(BM_DrawWholeCycle)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Folder(); // made before any timing starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
