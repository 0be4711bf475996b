// Maps a guest path on the game's devices ("game:\..." and "d:\...", device
// names in any case, either slash) to a file under the game data root.
// Refuses other devices, ".." components (which could leave the root) and
// paths that name the root itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kiv {

std::optional<std::filesystem::path> ResolveGuestPath(const std::filesystem::path& game_data_root,
                                                      std::string_view guest_path);

}  // namespace kiv
