// The demo's shaders as pack_samples puts them in the demo package: one
// archive in the game folder. The renderer's set-up loads its built-in
// shaders from it, so every test that makes a renderer writes it first.
// Needs WOBBLECREST_SAMPLES_DIR defined to the samples folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"
#include "tools/game_archive/game_archive_writer.h"

namespace test_support {

inline void WriteSampleShaders(const TempFolder& game) {
    std::string archive;
    std::string error;
    ASSERT_TRUE(wobblecrest::tools::ArchiveFolder(
        std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / "shaders", archive, error))
        << error;
    game.Write(std::string("shaders") + wobblecrest::tools::kGameArchiveExtension, archive);
}

}  // namespace test_support
