/*
 * Builds the game's own folder under each XDG base directory: the variable's value when absolute,
 * else the home folder plus the default suffix, with "gallowby" appended.
 */
#include "XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    // With no password entry or no home field, the root folder stands in as home.
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

std::string GameFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    const std::string base =
        value != nullptr && value[0] == '/' ? std::string(value) : HomeFolder() + belowHome;
    // lexically_normal folds "." and doubled separators without touching the disk, e.g.
    // "/data//./" gives "/data/gallowby".
    return (std::filesystem::path(base) / "gallowby").lexically_normal().string();
}

} // namespace

namespace XdgFolders {

std::string Data() {
    return GameFolder("XDG_DATA_HOME", "/.local/share");
}

std::string Config() {
    return GameFolder("XDG_CONFIG_HOME", "/.config");
}

std::string State() {
    return GameFolder("XDG_STATE_HOME", "/.local/state");
}

} // namespace XdgFolders
