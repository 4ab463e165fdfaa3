/*
 * Derives each program path from the folder of the running executable. It joins a compiled-in
 * relative path to that folder and normalises the result lexically, so components such as ".." are
 * folded without touching the file system.
 */
#include "ProgramFiles.h"

#include <filesystem>
#include <system_error>

namespace {

std::string FromExecutable(const char* relative) {
    return (std::filesystem::path(ProgramFiles::ExecutableFolder()) / relative)
        .lexically_normal()
        .string();
}

} // namespace

namespace ProgramFiles {

const std::string& ExecutableFolder() {
    // Computed once, on the first call. When /proc/self/exe cannot be read, the current working
    // directory is used instead.
    static const std::string folder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::current_path(error).string() : exe.parent_path().string();
    }();
    return folder;
}

std::string DataFolder() {
    return FromExecutable(GALLOWBY_DATA_FROM_BIN);
}

std::string HelpFile() {
    // GALLOWBY_HELP_FILE must be a string literal, since it is joined to "/" at compile time.
    return DataFolder() + "/" GALLOWBY_HELP_FILE;
}

std::string LicenceFile() {
    return DataFolder() + "/gpl-3.0.txt";
}

std::string ShippedCategoriesFolder() {
    return DataFolder() + "/categories";
}

std::string ClipsFolder() {
    return DataFolder() + "/clips";
}

std::string TranslationsFolder() {
    return DataFolder() + "/translations";
}

std::string ModuleFolder() {
    return FromExecutable(GALLOWBY_MODULES_FROM_BIN);
}

} // namespace ProgramFiles
