// Start-up time and resident memory of the game against the floor, a minimal Qt program that opens
// one empty window, and the text floor, which adds a menu bar and a line of text. Each iteration
// starts one process with GALLOWBY_BENCH_EXIT_AFTER_PAINT set, so it prints "rss_kb=<n>" and quits
// right after its first painted window; the iteration's time is the wall time from spawning the
// process until it has been reaped; the counters give its resident memory at that paint (rss_kb)
// and the processor time it used (cpu_ms).
//
// The window system is the one QT_QPA_PLATFORM names in the bench's environment (offscreen when it
// is unset); under `xvfb-run -a` with QT_QPA_PLATFORM=xcb the programs paint to a real X server.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr std::chrono::seconds kChildTimeout{30};

struct RunResult {
    double seconds = 0;
    double cpuSeconds = 0; // user + system time of the child
    std::optional<long> residentKb;
    std::string output; // stdout and stderr of the child, for the error message
    std::string error;  // empty when the child ran and reported
};

// A folder of the bench's own for the game's settings, statistics and data, removed when the bench
// ends. The player's own settings would change what is measured (a size of 200 % scales every
// window), and the game writes its window position there as it quits.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") +
                              "/gallowby-startup-bench-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~ScratchFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

bool IsXdgHome(const std::string& entry) {
    for (const char* name : {"XDG_CONFIG_HOME=", "XDG_STATE_HOME=", "XDG_DATA_HOME="}) {
        if (entry.rfind(name, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The bench's own environment plus the exit-after-paint switch and the scratch folder as the XDG
// homes, and offscreen when no platform is chosen, so the bench runs headless by default.
std::vector<std::string> ChildEnvironment(const ScratchFolder& scratch) {
    std::vector<std::string> env;
    bool hasPlatform = false;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (text.rfind("GALLOWBY_BENCH_EXIT_AFTER_PAINT=", 0) == 0 || IsXdgHome(text)) {
            continue;
        }
        hasPlatform = hasPlatform || text.rfind("QT_QPA_PLATFORM=", 0) == 0;
        env.push_back(text);
    }
    if (!hasPlatform) {
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    env.emplace_back("GALLOWBY_BENCH_EXIT_AFTER_PAINT=1");
    env.push_back("XDG_CONFIG_HOME=" + scratch.Path() + "/config");
    env.push_back("XDG_STATE_HOME=" + scratch.Path() + "/state");
    env.push_back("XDG_DATA_HOME=" + scratch.Path() + "/data");
    return env;
}

std::optional<long> ParseResidentKb(const std::string& output) {
    const std::string key = "rss_kb=";
    const auto at = output.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const long value = std::strtol(output.c_str() + at + key.size(), &end, 10);
    if (end == output.c_str() + at + key.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

RunResult RunOnce(const std::vector<const char*>& command, const std::vector<std::string>& env) {
    const char* program = command.front();
    RunResult result;
    std::vector<char*> envp;
    for (const auto& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (const char* word : command) {
        argv.push_back(const_cast<char*>(word));
    }
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        result.error = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        result.error = std::string("posix_spawn ") + program + ": " + std::strerror(spawned);
        return result;
    }

    // Drain the pipe until the child closes it, so a chatty child never blocks on a full pipe. A
    // child that never paints (a broken exit hook, no window system) is killed rather than waited
    // on for ever.
    const auto deadline = start + kChildTimeout;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{fds[0], POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready == 0) {
            kill(pid, SIGKILL);
            result.error = std::string(program) + " did not quit within " +
                           std::to_string(kChildTimeout.count()) + " s";
            break;
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) {
            result.output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const auto toSeconds = [](const timeval& tv) { return tv.tv_sec + tv.tv_usec / 1e6; };
    result.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);

    if (result.error.empty() && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        result.error =
            std::string(program) + " did not exit cleanly (status " + std::to_string(status) + ")";
    }
    result.residentKb = ParseResidentKb(result.output);
    if (result.error.empty() && !result.residentKb) {
        result.error = std::string(program) + " printed no rss_kb";
    }
    if (!result.error.empty() && !result.output.empty()) {
        result.error += "; output: " + result.output.substr(0, 500);
    }
    return result;
}

void RunStartup(benchmark::State& state, const std::vector<const char*>& command) {
    const ScratchFolder scratch;
    if (scratch.Path().empty()) {
        state.SkipWithError("cannot make a scratch folder for the game's settings");
        return;
    }
    const auto env = ChildEnvironment(scratch);
    double residentKbSum = 0;
    double cpuMsSum = 0;
    for (auto _ : state) {
        const RunResult run = RunOnce(command, env);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
        residentKbSum += static_cast<double>(*run.residentKb);
        cpuMsSum += run.cpuSeconds * 1000;
    }
    state.counters["rss_kb"] =
        benchmark::Counter(residentKbSum, benchmark::Counter::kAvgIterations);
    // The child's processor time moves less than its wall time when other work shares the machine.
    state.counters["cpu_ms"] = benchmark::Counter(cpuMsSum, benchmark::Counter::kAvgIterations);
}

void BM_GameStartup(benchmark::State& state) {
    // The shipped categories, read in place: the player's own folder is neither made nor read.
    RunStartup(state, {GALLOWBY_GAME_EXECUTABLE, "--categories", GALLOWBY_SHIPPED_CATEGORIES});
}

void BM_FloorStartup(benchmark::State& state) {
    RunStartup(state, {GALLOWBY_FLOOR_EXECUTABLE});
}

void BM_TextFloorStartup(benchmark::State& state) {
    RunStartup(state, {GALLOWBY_TEXT_FLOOR_EXECUTABLE});
}

// A run takes tens of milliseconds; a few dozen runs per repetition steady the median.
BENCHMARK(BM_FloorStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_TextFloorStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GameStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
