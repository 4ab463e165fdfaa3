// Loading a large category folder against the floor of merely reading its bytes, drawing a whole
// jukebox cycle, start-up over many category files (time must grow in step with their number),
// and the resident memory of a big category of short lines (about its bytes, not a multiple).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "CategoryLibrary.h"
#include "FileSystem.h"
#include "Jukebox.h"
#include "RandomSource.h"
#if defined(GALLOWBY_BENCH_STARTUP)
#include "CategoryStartup.h"
#endif

namespace {

constexpr int kFiles = 200;
constexpr int kPuzzlesPerFile = 5000;

// 200 files of 5,000 puzzles each, made once per run in the build tree.
std::string Scratch() {
    return std::filesystem::temp_directory_path().string() + "/gallowby-bench-" +
           std::to_string(getpid());
}

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string path = Scratch() + "/folder";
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
        CategoryLibrary categories(folder);
        // The listing is kept in a variable: a range-for over .Value() of the temporary result
        // would walk a vector already destroyed.
        const auto names =
            CategoryLibrary::ListCategoryFiles(*categories.FileSystemInUse(), folder);
        for (const auto& name : names.Value()) {
            categories.Add(name, name.substr(0, name.size() - 3));
        }
        Jukebox jukebox(categories, random);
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
    CategoryLibrary categories(Folder());
    auto category = categories.Add("Category 0.pz", "Category 0");
    std::vector<std::string> phrases;
    for (int i = 0; i < puzzles; ++i) {
        phrases.push_back("A puzzle of moderate length " + std::to_string(i));
    }
    category->SetPhrases(phrases);
    RandomSource random(1);
    Jukebox jukebox(categories, random);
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

// A folder of `files` small category files, made once per size.
const std::string& ManyFiles(int files) {
    static std::map<int, std::string> folders;
    auto& folder = folders[files];
    if (folder.empty()) {
        folder = Scratch() + "/many-" + std::to_string(files);
        std::filesystem::create_directories(folder);
        for (int f = 0; f < files; ++f) {
            std::ofstream(folder + "/Category " + std::to_string(f) + ".pz", std::ios::binary)
                << "First puzzle\r\nSecond puzzle\r\nThird puzzle\r\nCATEGORY=ON\r\n";
        }
    }
    return folder;
}

// What the game does with its category folder at start: every file added as a category (with
// the start-up's clean-up, duplicate check and report where the game's start-up code is
// linked), then the jukebox filled.
void BM_StartupManyFiles(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    const std::string& folder = ManyFiles(files);
    RandomSource random(1);
    for (auto _ : state) {
        CategoryLibrary categories(folder);
#if defined(GALLOWBY_BENCH_STARTUP)
        benchmark::DoNotOptimize(CategoryStartup::AddCategoryFiles(categories));
#else
        // The listing is kept in a variable: a range-for over .Value() of the temporary result
        // would walk a vector already destroyed.
        const auto names =
            CategoryLibrary::ListCategoryFiles(*categories.FileSystemInUse(), folder);
        for (const auto& name : names.Value()) {
            categories.Add(name, name.substr(0, name.size() - 3));
        }
#endif
        Jukebox jukebox(categories, random);
        jukebox.ResetList();
        benchmark::DoNotOptimize(jukebox.PoolSize());
    }
    state.counters["files"] = files;
    // Time per file: flat as the number of files grows when start-up is linear.
    state.counters["time_per_file"] = benchmark::Counter(
        files, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartupManyFiles)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A category file of `lines` one-character puzzles (three bytes a line with its CR LF).
std::string ShortLinesFile(std::size_t lines) {
    const std::string path = Scratch() + "/short-lines-" + std::to_string(lines);
    if (!std::filesystem::exists(path + "/Short.pz")) {
        std::filesystem::create_directories(path);
        std::string content;
        content.reserve(lines * 3 + 13);
        for (std::size_t i = 0; i < lines; ++i) {
            content += static_cast<char>('a' + i % 26);
            content += "\r\n";
        }
        content += "CATEGORY=ON\r\n";
        std::ofstream(path + "/Short.pz", std::ios::binary) << content;
    }
    return path;
}

// Resident memory that loading a big category of short lines and filling the jukebox adds, per
// byte of the file: the library must stay within about twice the file's bytes.
void BM_ResidentMemoryOfShortLines(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string folder = ShortLinesFile(lines);
    const double fileBytes = static_cast<double>(std::filesystem::file_size(folder + "/Short.pz"));
    double added = 0;
    for (auto _ : state) {
        const std::size_t before = ResidentBytes();
        CategoryLibrary categories(folder);
        categories.Add("Short.pz", "Short");
        RandomSource random(1);
        Jukebox jukebox(categories, random);
        jukebox.ResetList();
        jukebox.GetNewPhrase();
        added = static_cast<double>(ResidentBytes()) - static_cast<double>(before);
        benchmark::DoNotOptimize(jukebox.Phrase().data());
    }
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["resident_MB"] = added / 1e6;
    state.counters["resident_per_file_byte"] = added / fileBytes;
    state.counters["resident_bytes_per_line"] = added / static_cast<double>(lines);
}
BENCHMARK(BM_ResidentMemoryOfShortLines)
    ->Arg(1 << 25) // 33.5 million lines, a 100 MB file
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Folder(); // made before any timing starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Scratch());
    return 0;
}
