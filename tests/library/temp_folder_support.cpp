/*
 * Implements the helpers of library_support.h: each test's folder is named after GoogleTest's
 * current test and the process id under GALLOWBY_TEST_TMP, files are read and written with plain
 * std::fstream, and immutability is set and lifted by running chattr through the shell.
 */
#include "library_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// True only when the shell could be started and the command exited normally with status 0; a
// command killed by a signal counts as a failure.
bool Run(const std::string& command) {
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TempFolder::TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, so "Cases/FailureTextWording" and
    // "IsEnglishAsBeforeAndGermanUnderGerman/0" give
    // "Cases_FailureTextWording.IsEnglishAsBeforeAndGermanUnderGerman_0", one folder level, to
    // which the pid is appended.
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = std::string(GALLOWBY_TEST_TMP) + "/" + name + "." + std::to_string(getpid());
    // Clears whatever a crashed earlier run with the same name and pid left behind.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        throw std::runtime_error("cannot write fixture " + path);
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Also returned for a file that exists but cannot be opened.
        return "<missing>";
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

ImmutableFolder::ImmutableFolder(std::string folder) : folder_(std::move(folder)) {
    // False when chattr is missing or not permitted; its messages are discarded.
    supported_ = Run("chattr -R +i '" + folder_ + "' 2>/dev/null");
}

ImmutableFolder::~ImmutableFolder() {
    Run("chattr -R -i '" + folder_ + "' 2>/dev/null");
}

} // namespace testsupport
