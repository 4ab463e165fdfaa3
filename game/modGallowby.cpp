#include "modGallowby.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "CAnimate.h"
#include "CCategories.h"
#include "CJukebox.h"
#include "RandomSource.h"

namespace modGallowby {

std::unique_ptr<CAnimate> WinAnimation;
std::string EditCategoryName;

const std::string& ProgramFolder() {
    static const std::string folder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::current_path(error).string() : exe.parent_path().string();
    }();
    return folder;
}

RandomSource& Random() {
    static RandomSource random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

CCategories& gCategories() {
    static CCategories categories(ProgramFolder());
    return categories;
}

CJukebox& gJukebox() {
    static CJukebox jukebox(gCategories(), Random());
    return jukebox;
}

} // namespace modGallowby
