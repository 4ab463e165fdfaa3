// The --categories folder as the command line names it: its bytes reach the file system as they
// are, whatever they are, so that a folder whose name is not UTF-8 opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CategoryLibrary.h"
#include "CommandLine.h"

namespace {

// Each case names its folder by raw bytes. Top gives every case a parent folder of its own under
// the test temporary directory, so one case's cleanup never removes another case's tree.
struct FolderCase {
    const char* what;
    std::string name; // of the folder, bytes
    const char* top;  // the case's own folder above it
};

// gtest prints a parameter through PrintTo, so failures and test names show the readable
// description rather than the folder's bytes.
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.what;
}

class CategoriesFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(CategoriesFolder, OpensByItsOwnBytesGivenWholeOrRelative) {
    const FolderCase& c = GetParam();
    const std::string top = std::string(GALLOWBY_TEST_TMP "/") + c.top;
    const std::string folder = top + "/" + c.name;
    // Removing the case's tree first keeps a folder left by an earlier run from deciding the
    // outcome.
    std::filesystem::remove_all(top);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/Films.pz", std::ios::binary) << "Jaws\r\nCATEGORY=ON\r\n";

    // Args is taken by value and kept alive for the whole call, so the pointers from data() stay
    // valid while Read uses them. The closing nullptr makes the array end the way a C argv does.
    const auto read = [](std::vector<std::string> args) {
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        return CommandLine::Read(static_cast<int>(args.size()), argv.data(), QString());
    };
    const CommandLine::Request whole = read({"gallowby", "--categories", folder});
    ASSERT_FALSE(whole.exitStatus.has_value());
    ASSERT_TRUE(whole.categories.has_value());
    EXPECT_EQ(*whole.categories, folder);

    // The working directory is restored before the result is asserted on, so a failed check cannot
    // leave later tests running inside the case's folder.
    const auto before = std::filesystem::current_path();
    ASSERT_EQ(::chdir(top.c_str()), 0);
    const CommandLine::Request relative =
        read({"gallowby", "-platform", "offscreen", "-categories=./" + c.name + "/"});
    std::filesystem::current_path(before);
    ASSERT_TRUE(relative.categories.has_value());
    EXPECT_EQ(*relative.categories, folder);

    // The library opens on the path Read produced, which shows that those exact bytes reach the
    // file system.
    CategoryLibrary categories(*relative.categories);
    categories.Add("Films.pz", "Films");
    EXPECT_EQ(categories.Item("Films")->GetPhrases(), std::vector<std::string>{"Jaws"});
}

const FolderCase kFolders[] = {
    {"bytes that are no UTF-8", "\xff\xfe", "command-line-ff-fe"},
    {"a line break and Latin-1", "new\nlat\xe9n", "command-line-latin-1"},
    {"UTF-8", "caf\xc3\xa9", "command-line-utf-8"},
};

INSTANTIATE_TEST_SUITE_P(Names, CategoriesFolder, ::testing::ValuesIn(kFolders));

} // namespace
