// Fuzz target: any bytes as a string file, read through the game's
// FileSystem into a table; every key it kept has a text and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/engine/text/string_table.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/support/game_file_system.h"

using namespace game;

namespace {
constexpr const char* kFileName = "fuzz.txt";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameFileSystem files;
    if (!files.ready() || size > UINT32_MAX) return 0;
    files.game().Write(
        "fuzz.pak",
        BuildPackage({{kFileName, std::string(reinterpret_cast<const char*>(data), size)}}));
    // Mounted afresh: the FileSystem reads a package's directory once.
    if (!files.Start()) return 0;
    {
        StringTable table;
        table.LoadFile(kFileName);
        std::wstring text;
        for (const auto& [key, stored] : table.texts()) {
            if (key.empty() || stored.empty() || table.GetWide(text, key) != stored) std::abort();
        }
    }
    FileSystem::Destroy();
    return 0;
}
