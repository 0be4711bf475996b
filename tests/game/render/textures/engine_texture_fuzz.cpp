// Fuzz target: any bytes as an engine texture file read by LoadEngineFile,
// then locked, resized and unloaded as the texture table would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/render/textures/texture_resource.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/render/textures/texture_files.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameMemory memory;
    if (!memory.ready() || size > UINT32_MAX) return 0;
    testing::MemoryFile file(std::string(reinterpret_cast<const char*>(data), size));
    auto* texture = new TextureResource(nullptr, nullptr, false);
    if (texture->LoadEngineFile("fuzz.etx", &file)) {
        if (void* texels = texture->Lock(0, texture->dataSize())) {
            static_cast<uint8_t*>(texels)[0] ^= 1;
            texture->Unlock();
        }
        const uint32_t half[2] = {texture->width() / 2, texture->height() / 2};
        texture->Resize(half);
    }
    texture->Release();
    return 0;
}
