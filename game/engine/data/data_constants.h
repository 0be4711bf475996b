// Constants of the document format and of value conversion.
#pragma once

#include <cstdint>

namespace game {

// Added before truncating a float to an integer: halves round away from zero
// (GetInt) or up (GetUInt).
inline constexpr float kRoundingSingle = 0.5f;
inline constexpr double kRoundingDouble = 0.5;

// A name, value or include name holds fewer characters than this (an include
// name is copied, terminated, into a buffer of this size); a longer one stops
// the parse.
inline constexpr uint32_t kTokenBufferSize = 2048;
inline constexpr uint32_t kDocumentNameSize = 256;
// Blocks open at once, and documents being included inside one another.
// Deeper text stops the parse there (so that neither the parse nor the
// release of the tree can run out of stack).
inline constexpr int32_t kMaxOpenBlocks = 256;
inline constexpr int32_t kMaxIncludeDepth = 16;

// A document's arena starts with a block of this many bytes per byte of text
// (never less than the minimum) and grows by blocks half again as large as
// the last. A parsed tree takes a few times its text, so a larger first
// block would save a block or two at the price of unused memory.
inline constexpr uint32_t kArenaBytesPerTextByte = 2;
inline constexpr uint32_t kArenaMinimumBytes = 1024;
// Room a list of names takes when its first entry is inserted or merged
// (a parse gives each list exactly its entries).
inline constexpr uint32_t kFirstListCapacity = 4;
// Nodes with at most this many entries are sorted in place when their block
// closes; longer ones by merging.
inline constexpr uint32_t kSmallSortEntries = 32;

}  // namespace game
