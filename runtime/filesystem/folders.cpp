// The program's and the user's folders, and the runtime's path flags (defined here so they
// are linked wherever the folders are used).
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "runtime/filesystem/filesystem.h"
#include "runtime/filesystem/filesystem_constants.h"

KIV_DEFINE_string(game_data_root, "", "Folder with the game's files", "Paths");
KIV_DEFINE_string(user_data_root, "", "Folder for saves and settings", "Paths");
KIV_DEFINE_string(update_data_root, "", "Folder with title updates", "Paths");
KIV_DEFINE_string(cache_root, "", "Folder for caches", "Paths");
KIV_DEFINE_string(metadata_root, "", "Folder for title metadata", "Paths");

namespace kiv::filesystem {
namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    throw std::runtime_error("No home folder: HOME is unset and the user has no entry");
}

}  // namespace

std::filesystem::path GetExecutableFolder() {
    return std::filesystem::read_symlink(kExecutableLink).parent_path();
}

std::filesystem::path GetUserFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home != nullptr) {
        std::filesystem::path path(data_home);
        if (path.is_absolute()) return path;
    }
    return HomeFolder() / kUserDataSubfolder;
}

}  // namespace kiv::filesystem
