// Any text as a game path: the mapping answers with a host path below the device's folder,
// or refuses it; it never names a place outside the folders it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/xapi/files/file_api_wiring.h"

namespace {

struct Folders {
    std::filesystem::path game;
    std::filesystem::path update;
};

// A small game and update folder with names in mixed case, made once per process.
const Folders& MakeFolders() {
    static const Folders folders = [] {
        const std::filesystem::path top =
            std::filesystem::temp_directory_path() / "kiv_game_path_fuzz";
        Folders made{top / "game", top / "update"};
        std::filesystem::create_directories(made.game / "Data" / "Levels");
        std::filesystem::create_directories(made.update);
        std::ofstream(made.game / "default.xex") << "x";
        std::ofstream(made.game / "Data" / "Levels" / "Level1.dat") << "x";
        std::ofstream(made.update / "Patch.bin") << "x";
        xapi::SetGameFolder(made.game);
        xapi::SetUpdateFolder(made.update);
        return made;
    }();
    return folders;
}

bool Below(const std::filesystem::path& path, const std::filesystem::path& root) {
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(root);
    return !relative.empty() && !relative.is_absolute() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Folders& folders = MakeFolders();
    const std::string_view game_path(reinterpret_cast<const char*>(data), size);
    const std::optional<std::filesystem::path> resolved = xapi::ResolveGamePath(game_path);
    if (resolved && !Below(*resolved, folders.game) && !Below(*resolved, folders.update)) {
        std::abort();
    }
    return 0;
}
