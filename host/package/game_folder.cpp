#include "host/package/game_folder.h"

#include "host/package/package_constants.h"
#include "runtime/filesystem/filesystem.h"

namespace wobblecrest {
namespace {

std::filesystem::path& ProgramFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path GetGameFolder() {
    const std::filesystem::path& override_folder = ProgramFolderOverride();
    const std::filesystem::path base =
        override_folder.empty() ? kiv::filesystem::GetExecutableFolder() : override_folder;
    return base / package::kGameFolderName;
}

bool IsGameInstalled() {
    std::error_code ec;
    const auto status = std::filesystem::status(GetGameFolder() / package::kGameProgramName, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void SetProgramFolderOverride(const std::filesystem::path& folder) {
    ProgramFolderOverride() = folder;
}

}  // namespace wobblecrest
