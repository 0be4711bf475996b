// The demo's shaders as pack_samples puts them in the demo package: one
// archive in the game folder. The renderer's set-up loads its built-in
// shaders from it, so every test that makes a renderer writes it first.
// Needs WOBBLECREST_SAMPLES_DIR defined to the samples folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/game_archive/game_archive_writer.h"

namespace test_support {

// False when the samples cannot be archived or written into the folder.
inline bool WriteSampleShaders(const std::filesystem::path& game) {
    std::string archive;
    std::string error;
    if (!wobblecrest::tools::ArchiveFolder(
            std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / "shaders", archive, error)) {
        return false;
    }
    std::ofstream out(game / (std::string("shaders") + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary);
    out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
    return static_cast<bool>(out);
}

}  // namespace test_support
