// Constants of the resource blob format: the magic and, per resource type
// number, the two type words a header must carry and the memory tag of the body.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/memory/memory_tag.h"

namespace game {

inline constexpr uint32_t kBlobMagic = 0x43525352;  // bytes 43 52 53 52
inline constexpr uint32_t kBlobHeaderSize = 32;
inline constexpr uint32_t kBlobBodyAlignment = 32;
inline constexpr uint32_t kResourceTypeCount = 14;

// Word A names the type ("RS" and the type number), word B the layout version.
inline constexpr std::array<uint32_t, kResourceTypeCount> kBlobTypeWordA = {
    0x52530000, 0x52530001, 0x52530002, 0x52530003, 0x52530004, 0x52530005, 0x52530006,
    0x52530007, 0x52530008, 0x52530009, 0x5253000A, 0x5253000B, 0x5253000C, 0x5253000D,
};
inline constexpr std::array<uint32_t, kResourceTypeCount> kBlobTypeWordB = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
inline constexpr std::array<MemoryTag, kResourceTypeCount> kBlobMemoryTags = {
    kMemoryTagResource, kMemoryTagResource, kMemoryTagResource, kMemoryTagResource,
    kMemoryTagResource, kMemoryTagResource, kMemoryTagResource, kMemoryTagResource,
    kMemoryTagResource, kMemoryTagResource, kMemoryTagResource, kMemoryTagResource,
    kMemoryTagResource, kMemoryTagResource,
};

}  // namespace game
