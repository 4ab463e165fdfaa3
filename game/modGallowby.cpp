#include "modGallowby.h"

#include <chrono>
#include <utility>

#include "CAnimate.h"
#include "CCategories.h"
#include "CJukebox.h"
#include "CategoryFolder.h"
#include "RandomSource.h"

namespace modGallowby {

std::unique_ptr<CAnimate> WinAnimation;
std::string EditCategoryName;

namespace {
std::string& CategoryFolderSetting() {
    static std::string folder = ::CategoryFolder::PlayerFolder();
    return folder;
}
} // namespace

void SetCategoryFolder(std::string folder) {
    CategoryFolderSetting() = std::move(folder);
}

const std::string& CategoryFolder() {
    return CategoryFolderSetting();
}

RandomSource& Random() {
    static RandomSource random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

CCategories& gCategories() {
    static CCategories categories(CategoryFolder());
    return categories;
}

CJukebox& gJukebox() {
    static CJukebox jukebox(gCategories(), Random());
    return jukebox;
}

} // namespace modGallowby
