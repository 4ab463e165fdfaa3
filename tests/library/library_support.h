// Shared helpers of the library tests: a fresh folder per test under the build tree, and whole-file
// reads and writes that bypass the code under test.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A new, empty folder named after the running test; removed again when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& content);
// The whole file; "<missing>" when there is none.
std::string ReadFile(const std::string& path);
// Every entry of the folder, sorted.
std::vector<std::string> ListFolder(const std::string& folder);

// Makes a folder and its files immutable (root ignores plain permissions) and always lifts that
// again, also when the test fails, so that the build tree stays removable.
class ImmutableFolder {
public:
    explicit ImmutableFolder(std::string folder);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool Supported() const { return supported_; }

private:
    std::string folder_;
    bool supported_ = false;
};

} // namespace testsupport
