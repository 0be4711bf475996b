// The game's FileSystem over a test's own folders (see GameFileSystem), with
// helpers to write packages into the "game:" and "update:" folders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/files/file_system.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/support/game_file_system.h"
#include "tests/support/temp_folder.h"

namespace game {

class FileSystemFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(files_.ready()); }

    void WriteGamePackage(const std::string& file, const std::vector<PackageWriterEntry>& entries,
                          const PackageWriterOptions& options = {}) {
        game_.Write(file, BuildPackage(entries, options));
    }
    void WriteUpdatePackage(const std::string& file,
                            const std::vector<PackageWriterEntry>& entries) {
        update_.Write(file, BuildPackage(entries));
    }
    FileSystem& StartFileSystem() {
        EXPECT_TRUE(files_.Start());
        return *FileSystem::Get();
    }
    std::string ReadAll(const char* name, uint32_t step) {
        return GameFileSystem::ReadAll(name, step);
    }

    GameFileSystem files_;
    const test_support::TempFolder& game_ = files_.game();
    const test_support::TempFolder& update_ = files_.update();
};

}  // namespace game
