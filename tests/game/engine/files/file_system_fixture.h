// A test's game memory and two data folders (mapped as "game:" and
// "update:"), with helpers to write packages and loose files into them and
// to bring the FileSystem up over them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/files/file_base.h"
#include "game/engine/files/file_system.h"
#include "platform/xapi/files/file_api.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/support/temp_folder.h"

namespace game {

class FileSystemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(memory_.ready());
        xapi::SetGameFolder(game_.path());
        xapi::SetUpdateFolder(update_.path());
    }
    void TearDown() override {
        FileSystem::Destroy();
        xapi::SetGameFolder({});
        xapi::SetUpdateFolder({});
    }

    void WriteGamePackage(const std::string& file, const std::vector<PackageWriterEntry>& entries,
                          const PackageWriterOptions& options = {}) {
        game_.Write(file, BuildPackage(entries, options));
    }
    void WriteUpdatePackage(const std::string& file,
                            const std::vector<PackageWriterEntry>& entries) {
        update_.Write(file, BuildPackage(entries));
    }
    FileSystem& StartFileSystem() {
        EXPECT_TRUE(FileSystem::Create());
        return *FileSystem::Get();
    }
    // The whole of a file read through the FileSystem in requests of step bytes.
    std::string ReadAll(const char* name, uint32_t step) {
        FileBase* file = FileSystem::Get()->OpenFile(name);
        if (file == nullptr) return "<missing>";
        std::string out;
        std::string chunk(step, '\0');
        while (uint32_t got = file->Read(chunk.data(), step)) out.append(chunk.data(), got);
        FileSystem::CloseFile(file);
        return out;
    }

    GameMemory memory_;
    test_support::TempFolder game_;
    test_support::TempFolder update_;
};

}  // namespace game
