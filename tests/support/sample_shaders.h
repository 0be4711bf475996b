// The demo's renderer data as pack_samples puts it in the demo package: the
// shaders and the fonts folder (the icon list and its icons), one archive
// each in the game folder, and the screen drawer's font in the baked fonts'
// archive (the test font, so that no test depends on the machine's fonts).
// The renderer's set-up loads its built-in shaders, the icon list and that
// font, so every test that makes a renderer writes them first. Needs
// WOBBLECREST_SAMPLES_DIR defined to the samples folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "game/render/render_constants.h"
#include "tests/support/test_font.h"
#include "tools/game_archive/game_archive_writer.h"

namespace test_support {

// False when the samples cannot be archived or written into the folder.
inline bool WriteSampleShaders(const std::filesystem::path& game) {
    for (const char* folder : {"shaders", "fonts"}) {
        std::string archive;
        std::string error;
        if (!wobblecrest::tools::ArchiveFolder(
                std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / folder, archive, error)) {
            return false;
        }
        std::ofstream out(game / (std::string(folder) + wobblecrest::tools::kGameArchiveExtension),
                          std::ios::binary);
        out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
        if (!out) return false;
    }
    const std::string fonts =
        wobblecrest::tools::BuildGameArchive({{game::kScreenDrawerFont, TestFontFile()}});
    std::ofstream out(
        game / (std::string("baked_fonts") + wobblecrest::tools::kGameArchiveExtension),
        std::ios::binary);
    out.write(fonts.data(), static_cast<std::streamsize>(fonts.size()));
    return static_cast<bool>(out);
}

}  // namespace test_support
