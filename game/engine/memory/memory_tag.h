// Memory tags: every game allocation names one, and the Allocator routes it by
// the tag's kind (see memory_constants.h for the kind of each tag).
#pragma once

#include <cstdint>

namespace game {

using MemoryTag = uint32_t;

// The tags the game's code uses, named by what they hold.
inline constexpr MemoryTag kMemoryTagDefault = 0;     // singletons, files, documents, plain objects
inline constexpr MemoryTag kMemoryTagText = 1;        // text loaded whole for documents
inline constexpr MemoryTag kMemoryTagFileData = 9;    // zlib state, work areas, archive tables
inline constexpr MemoryTag kMemoryTagAudio = 10;      // one audio buffer
inline constexpr MemoryTag kMemoryTagScript = 12;     // the script-language state
inline constexpr MemoryTag kMemoryTagEffects = 15;    // particle pools, draw-order buffers
inline constexpr MemoryTag kMemoryTagRender = 16;     // renderer buffers (line batch)
inline constexpr MemoryTag kMemoryTagContainer = 18;  // container nodes, vector buffers
inline constexpr MemoryTag kMemoryTagGameObject = 19;  // entities, sprites, game singletons
inline constexpr MemoryTag kMemoryTagResource = 20;    // engine registries and resource tables
inline constexpr MemoryTag kMemoryTagUi = 21;          // UI elements and the UI manager

inline constexpr uint32_t kMemoryTagCount = 22;

}  // namespace game
