// The game's FileSystem over a test's own folders: the game heap and the
// Allocator, a "game:" and an "update:" folder in fresh temporary folders,
// and FileSystem brought up over them on request. One object serves a test
// fixture, a fuzz run or a benchmark; it maps the folders when made and
// destroys the FileSystem and unmaps them when it goes.
#pragma once

#include <cstdint>
#include <string>

#include "game/engine/files/file_base.h"
#include "game/engine/files/file_system.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/support/temp_folder.h"

namespace game {

class GameFileSystem {
public:
    GameFileSystem() {
        xapi::SetGameFolder(game_.path());
        xapi::SetUpdateFolder(update_.path());
    }
    ~GameFileSystem() {
        FileSystem::Destroy();
        xapi::SetGameFolder({});
        xapi::SetUpdateFolder({});
    }
    GameFileSystem(const GameFileSystem&) = delete;
    GameFileSystem& operator=(const GameFileSystem&) = delete;

    // Whether the game heap came up; nothing else works without it.
    bool ready() const { return memory_.ready(); }
    // FileSystem::Create: packages it should mount must be written first.
    bool Start() { return ready() && FileSystem::Create(); }

    const test_support::TempFolder& game() const { return game_; }
    const test_support::TempFolder& update() const { return update_; }

    // The whole of a file read through the FileSystem in requests of step bytes.
    static std::string ReadAll(const char* name, uint32_t step) {
        FileBase* file = FileSystem::Get()->OpenFile(name);
        if (file == nullptr) return "<missing>";
        std::string out;
        std::string chunk(step, '\0');
        while (uint32_t got = file->Read(chunk.data(), step)) out.append(chunk.data(), got);
        FileSystem::CloseFile(file);
        return out;
    }

private:
    GameMemory memory_;
    test_support::TempFolder game_;
    test_support::TempFolder update_;
};

}  // namespace game
