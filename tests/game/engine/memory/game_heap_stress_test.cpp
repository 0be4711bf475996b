// Random allocate / grow / free over the real 40 MiB game heap, checking every
// live block's contents and the heap's own consistency after each round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/memory_constants.h"
#include "tests/game/engine/memory/memory_test_constants.h"

namespace game {

namespace {

struct Live {
    uint8_t* block;
    uint32_t size;
    uint32_t stamp;
};

// Every byte holds the stamp's low byte except the first word, which holds
// the whole stamp, so a block that moved to another's place is caught too.
void Fill(const Live& live) {
    std::memset(live.block, static_cast<int>(live.stamp & 0xFF), live.size);
    if (live.size >= sizeof(live.stamp)) std::memcpy(live.block, &live.stamp, sizeof(live.stamp));
}

bool Intact(const Live& live, uint32_t length) {
    uint32_t start = 0;
    if (length >= sizeof(live.stamp)) {
        if (std::memcmp(live.block, &live.stamp, sizeof(live.stamp)) != 0) return false;
        start = sizeof(live.stamp);
    }
    static uint8_t pattern[1 << 16];
    std::memset(pattern, static_cast<int>(live.stamp & 0xFF), sizeof(pattern));
    for (uint32_t at = start; at < length; at += sizeof(pattern)) {
        const uint32_t chunk = std::min<uint32_t>(sizeof(pattern), length - at);
        if (std::memcmp(live.block + at, pattern, chunk) != 0) return false;
    }
    return true;
}

class GameHeapStressTest : public ::testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(CreateGameHeap()); }
    void TearDown() override { DestroyGameHeap(); }

    uint32_t DrawSize() {
        std::uniform_real_distribution<double> exponent(std::log2(kStressSmallestBlock),
                                                        std::log2(kStressLargestBlock));
        return static_cast<uint32_t>(std::exp2(exponent(random_)));
    }

    void CheckRound(int round) {
        for (const Live& live : live_) ASSERT_TRUE(Intact(live, live.size)) << "round " << round;
        GameHeap* heap = GetGameHeapState().heap;
        ASSERT_TRUE(heap->CheckConsistency()) << "round " << round;
        struct Tally {
            size_t used = 0;
            uint64_t bytes = 0;
        } tally;
        heap->Walk(
            [](void*, uint32_t size, bool used, void* user) {
                auto* t = static_cast<Tally*>(user);
                t->bytes += size + kBlockOverhead;
                if (used) ++t->used;
            },
            &tally);
        EXPECT_EQ(tally.used, live_.size()) << "round " << round;
        // Every byte of the heap is in some block.
        EXPECT_EQ(tally.bytes, kGameHeapBytes - GameHeap::Overhead() + kBlockOverhead);
        for (const Live& live : live_) ASSERT_GE(GameHeap::BlockSize(live.block), live.size);
    }

    std::mt19937 random_{GetParam()};
    std::vector<Live> live_;
    uint32_t next_stamp_ = 1;
};

TEST_P(GameHeapStressTest, RandomAllocateGrowFree) {
    std::uniform_int_distribution<int> percent(0, 99);
    int refused = 0;
    for (int round = 0; round < kStressRounds; ++round) {
        for (int op = 0; op < kStressOperationsPerRound; ++op) {
            const int choice = percent(random_);
            if (choice < 45 || live_.empty()) {
                Live live{nullptr, DrawSize(), next_stamp_++};
                live.block = static_cast<uint8_t*>(GameHeapAlloc(live.size));
                if (live.block == nullptr) {
                    ++refused;  // full: only large requests may be refused
                    ASSERT_GT(live.size, 4096u);
                    continue;
                }
                ASSERT_EQ(reinterpret_cast<uintptr_t>(live.block) % kGameHeapAlignment, 0u);
                Fill(live);
                live_.push_back(live);
                continue;
            }
            const size_t index =
                std::uniform_int_distribution<size_t>(0, live_.size() - 1)(random_);
            Live& live = live_[index];
            if (choice < 70) {
                const uint32_t grown = live.size + live.size / 2 + 1 + DrawSize() / 4;
                void* moved = GameHeapRealloc(live.block, grown);
                if (moved == nullptr) {
                    ASSERT_TRUE(Intact(live, live.size));  // the old block stays valid
                    continue;
                }
                live.block = static_cast<uint8_t*>(moved);
                ASSERT_TRUE(Intact(live, live.size)) << "contents lost on growing";
                live.size = grown;
                Fill(live);
            } else {
                ASSERT_TRUE(Intact(live, live.size));
                GameHeapFree(live.block);
                live = live_.back();
                live_.pop_back();
            }
        }
        CheckRound(round);
        if (HasFatalFailure()) return;
    }
    for (const Live& live : live_) GameHeapFree(live.block);
    live_.clear();
    // Everything merged back into the one free block of a fresh heap.
    std::vector<std::pair<uint32_t, bool>> blocks;
    GetGameHeapState().heap->Walk(
        [](void*, uint32_t size, bool used, void* user) {
            static_cast<std::vector<std::pair<uint32_t, bool>>*>(user)->emplace_back(size, used);
        },
        &blocks);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_FALSE(blocks[0].second);
    EXPECT_EQ(blocks[0].first, kGameHeapBytes - GameHeap::Overhead());
    RecordProperty("refused", refused);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameHeapStressTest, ::testing::ValuesIn(kStressSeeds));

}  // namespace

}  // namespace game
