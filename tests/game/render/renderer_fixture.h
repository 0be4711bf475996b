// Game memory and the FileSystem over a game folder holding the demo's
// shaders (the renderer's set-up loads its built-in ones) for the length of a
// test, start-up settings of a given size, and the game memory in use, so
// that a test sees the renderer give back all it took. The renderer is
// destroyed at the end of every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/app/startup_settings.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/strided_array.h"
#include "game/engine/memory/sub_heap.h"
#include "game/render/renderer.h"
#include "tests/support/game_file_system.h"
#include "tests/support/sample_shaders.h"

namespace game::testing {

inline StartupSettings SettingsOfSize(int32_t width, int32_t height) {
    StartupSettings settings;
    settings.backBufferWidth = width;
    settings.backBufferHeight = height;
    return settings;
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(files_.ready());
        ASSERT_TRUE(test_support::WriteSampleShaders(files_.game().path()));
        ASSERT_TRUE(files_.Start());
    }
    void TearDown() override {
        SetRendererMemberHook(nullptr);
        DestroyRenderer();
    }

    // Used heap bytes, pool elements and region bytes.
    static uint64_t GameBytesInUse() {
        uint64_t total = 0;
        GetGameHeapState().heap->Walk(
            [](void*, uint32_t size, bool used, void* user) {
                if (used) *static_cast<uint64_t*>(user) += size;
            },
            &total);
        const Allocator& allocator = *Allocator::Get();
        for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) {
            total += uint64_t{allocator.pool(i)->used()} * allocator.pool(i)->stride();
        }
        return total + allocator.region()->used();
    }

    GameFileSystem files_;
};

}  // namespace game::testing
