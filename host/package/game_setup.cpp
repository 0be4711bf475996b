#include "host/package/game_setup.h"

#include "host/package/game_folder.h"
#include "host/package/package_constants.h"
#include "host/package/package_find.h"
#include "host/package/package_messages.h"

namespace wobblecrest {

namespace fs = std::filesystem;

bool SetupGame(const std::string& path, const PackageProgress& progress, std::string& error) {
    const fs::path package = FindPackage(fs::path(std::u8string(path.begin(), path.end())), error);
    if (package.empty()) return false;

    const fs::path game = GetGameFolder();
    fs::path staging = game;
    staging += package::kStagingSuffix;
    std::error_code ignored;
    fs::remove_all(staging, ignored);

    if (!ExtractPackage(package, staging, progress, error)) {
        fs::remove_all(staging, ignored);
        return false;
    }
    fs::remove_all(game, ignored);
    std::error_code ec;
    fs::rename(staging, game, ec);
    if (ec) {
        error = std::string(package::messages::kRenameFailedPrefix) + ec.message();
        fs::remove_all(staging, ignored);
        return false;
    }
    return true;
}

}  // namespace wobblecrest
