// Constants of the game's memory: heap size, block-allocator geometry, the
// Allocator's tag-kind table, pools and snapshot region.
//
// The console's block allocator worked in 4-byte words. Here a word is a native
// pointer, so every figure that was a count of words scales with it: payloads
// and sizes are 8-byte aligned, a used block costs one word, the smallest
// payload is three words (two free-list links plus the next block's
// back-pointer), and the first linear size range is 32 classes of one word.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/memory/memory_tag.h"

namespace game {

// ---- Game heap ----
inline constexpr uint32_t kGameHeapBytes = 0x2800000;  // 40 MiB physical block
inline constexpr uint32_t kGameHeapAttributes = 0x8002;
// XPhysicalAlloc arguments the game uses for its heap and kind-1 tags.
inline constexpr uintptr_t kPhysicalHighestAddress = 0xFFFFFFFF;
inline constexpr uint32_t kPhysicalAlignment = 0;   // the platform's default
inline constexpr uint32_t kPhysicalProtect = 0x04;  // read and write

// ---- Block allocator (two-level segregated fit) ----
inline constexpr uint32_t kGameHeapAlignment = sizeof(void*);
inline constexpr uint32_t kBlockOverhead = sizeof(void*);        // the size word
inline constexpr uint32_t kMinBlockPayload = 3 * sizeof(void*);  // 24
// A block is split only when the remainder can hold a header and a payload.
inline constexpr uint32_t kMinSplitRemainder = kMinBlockPayload + kBlockOverhead;
inline constexpr uint32_t kSecondLevelLog2 = 5;
inline constexpr uint32_t kSecondLevelCount = 1u << kSecondLevelLog2;  // 32
inline constexpr uint32_t kAlignmentLog2 = sizeof(void*) == 8 ? 3 : 2;
// Sizes below this are classed linearly in steps of one word (first level 0).
inline constexpr uint32_t kFirstLevelShift = kSecondLevelLog2 + kAlignmentLog2;
inline constexpr uint32_t kSmallBlockSize = 1u << kFirstLevelShift;  // 256
// Requests of this size or more fail.
inline constexpr uint32_t kMaxBlockSize = 1u << 30;
inline constexpr uint32_t kFirstLevelCount = 30 - kFirstLevelShift + 1;

// ---- Allocator ----
// Tag kinds: where a tag's blocks come from.
inline constexpr uint32_t kTagKindGameHeap = 0;
inline constexpr uint32_t kTagKindPhysical = 1;
inline constexpr uint32_t kTagKindRegion = 2;  // snapshot region, no fall-back

// Game-layer objects (tag 19) live in the snapshot region so that a rollback
// image of it holds the whole game state; renderer and audio buffers (16, 10)
// are physical memory as on the console; everything else is game heap. Tags
// outside the table are served like the default (kind 0).
inline constexpr std::array<uint32_t, kMemoryTagCount> kTagKinds = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0..9
    1, 0, 0, 0, 0, 0, 1, 0, 0, 2,  // 10..19
    0, 0,                          // 20, 21
};

inline constexpr uint32_t kAllocatorPoolCount = 6;
// Pools in the order they are tried; each block size holds the two links a
// free element keeps, and all are multiples of the heap alignment.
inline constexpr std::array<uint32_t, kAllocatorPoolCount> kPoolBlockSizes = {16,  32,  64,
                                                                              128, 256, 512};
inline constexpr std::array<uint32_t, kAllocatorPoolCount> kPoolBlockCounts = {8192, 8192, 4096,
                                                                               2048, 1024, 512};
// Pools serve only these tags.
inline constexpr MemoryTag kPoolTagA = kMemoryTagDefault;
inline constexpr MemoryTag kPoolTagB = kMemoryTagContainer;

inline constexpr uint32_t kSnapshotRegionBytes = 0x30C000;

}  // namespace game
