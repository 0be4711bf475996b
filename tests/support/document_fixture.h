// A test's game memory for documents: the game heap and the Allocator made
// in SetUp and destroyed in TearDown, with parsing of text in hand and the
// game memory in use (heap blocks and pool elements), for tests that check
// that a document's memory comes back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/strided_array.h"

namespace test_support {

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game::CreateGameHeap());
        ASSERT_TRUE(game::Allocator::Create());
    }
    void TearDown() override {
        game::Allocator::Destroy();
        game::DestroyGameHeap();
    }

    // The root of text parsed whole, held by the returned handle.
    static game::DataNodeRef Parse(std::string_view text, int32_t depth_limit = -1) {
        game::DataTreeParser parser;
        game::DataNodeRef root;
        root.AdoptNode(parser.Parse(text.data(), static_cast<uint32_t>(text.size()), depth_limit));
        return root;
    }

    static uint64_t GameBytesInUse() {
        uint64_t total = 0;
        game::GetGameHeapState().heap->Walk(
            [](void*, uint32_t size, bool used, void* user) {
                if (used) *static_cast<uint64_t*>(user) += size;
            },
            &total);
        const game::Allocator& allocator = *game::Allocator::Get();
        for (uint32_t i = 0; i < game::kAllocatorPoolCount; ++i) {
            total += uint64_t{allocator.pool(i)->used()} * allocator.pool(i)->stride();
        }
        return total;
    }
};

}  // namespace test_support
