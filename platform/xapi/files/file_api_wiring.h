// What only the host calls on the file layer: the folders of the game's two
// devices, and the resolution of a game path to the host path it stands for
// (the file calls of file_api.h resolve through it). The game never includes this.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace xapi {

// Roots of the two devices; an empty path unmaps the device.
void SetGameFolder(const std::filesystem::path& folder);
void SetUpdateFolder(const std::filesystem::path& folder);

// The host path a game path stands for, or nothing when it is refused.
// Components that exist under another case resolve to the name on disk.
std::optional<std::filesystem::path> ResolveGamePath(std::string_view game_path);

}  // namespace xapi
