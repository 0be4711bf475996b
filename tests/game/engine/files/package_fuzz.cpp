// Fuzz target: any bytes as a package file in the game folder; every entry of
// a package that opens is read whole, in one request and in small ones.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/engine/files/file_base.h"
#include "game/engine/files/file_system.h"
#include "game/engine/files/package_source.h"
#include "tests/support/game_file_system.h"

using namespace game;

namespace {

constexpr uint32_t kMaxEntries = 32;
constexpr uint32_t kMaxRead = 1 << 22;
constexpr uint32_t kMaxSmallSteps = 1 << 14;

void ReadEntry(PackageSource& source, const char* name, uint32_t step, uint32_t limit) {
    FileBase* file = source.OpenFile(name);
    if (file == nullptr) return;
    std::vector<uint8_t> buffer(step);
    uint32_t total = 0;
    while (total < limit) {
        const uint32_t got = file->Read(buffer.data(), step);
        if (got == 0) break;
        total += got;
    }
    FileSystem::CloseFile(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameFileSystem files;
    static const bool ready = files.Start();
    if (!ready) return 0;
    files.game().Write("fuzz.pak", std::string(reinterpret_cast<const char*>(data), size));
    PackageSource source(FileSystem::Get(), FileSystem::Get());
    if (!source.Open("fuzz.pak")) return 0;
    for (uint32_t i = 0; i < source.entry_count() && i < kMaxEntries; ++i) {
        const PackageEntry* entry = source.EntryAt(static_cast<int32_t>(i));
        const std::string name(entry->name, strnlen(entry->name, sizeof(entry->name)));
        ReadEntry(source, name.c_str(), 1 << 16, kMaxRead);
        ReadEntry(source, name.c_str(), 7, kMaxSmallSteps);
    }
    return 0;
}
