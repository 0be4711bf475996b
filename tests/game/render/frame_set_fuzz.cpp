// Fuzz target: any bytes as a frame-set file, loaded and every frame uploaded
// into a small texture, as a sprite's update would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/engine/memory/game_alloc.h"
#include "game/render/animation_data.h"
#include "game/render/renderer.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"

using namespace game;

namespace {

constexpr uint32_t kArgb = 6;
constexpr uint32_t kFramesTried = 64;

// A renderer that has only its texture table: the frame data's owner, for
// the whole run; its destruction deletes the table.
struct TextureOnlyRenderer {
    TextureOnlyRenderer() {
        renderer->textureManager = new (kMemoryTagDefault) TextureManager(renderer);
        renderer->textureManager->Init();
    }
    ~TextureOnlyRenderer() { delete renderer; }
    Renderer* renderer = new (kMemoryTagDefault) Renderer();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameMemory memory;
    if (!memory.ready() || size > UINT32_MAX) return 0;
    static TextureOnlyRenderer owner;
    Renderer* renderer = owner.renderer;
    static const int32_t texture =
        renderer->textureManager->AcquireBlank("slot", 64, 64, kArgb, 0, 2, true);
    MemoryFile file(data, static_cast<uint32_t>(size));
    auto* frames = new AnimationData(renderer, nullptr, false);
    if (frames->ResourceBlob::Load(&file)) {
        uint32_t frameSize[2] = {};
        int32_t offset[2] = {};
        for (uint32_t i = 0; i < frames->frameCount && i < kFramesTried; ++i)
            frames->UploadFrame(i, texture, frameSize, offset);
    }
    frames->Release();
    return 0;
}
