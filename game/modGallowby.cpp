/*
 * Holds the program-wide shared objects as function-local statics, so each one is built at its
 * first call and lives to the end of the run.
 */
#include "modGallowby.h"

#include <chrono>
#include <utility>

#include "AnimationClip.h"
#include "CategoryFolder.h"
#include "CategoryLibrary.h"
#include "Jukebox.h"
#include "RandomSource.h"

namespace modGallowby {

std::unique_ptr<AnimationClip> winAnimation;
std::string EditCategoryName;

namespace {
std::string& CategoryFolderSetting() {
    // The library is built from this folder only at gCategories's first call, so a
    // SetCategoryFolder after that call does not reach it.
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

CategoryLibrary& gCategories() {
    static CategoryLibrary categories(CategoryFolder());
    return categories;
}

Jukebox& gJukebox() {
    // The first call also builds the category library and the random source it is handed.
    static Jukebox jukebox(gCategories(), Random());
    return jukebox;
}

} // namespace modGallowby
