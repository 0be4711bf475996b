// The game's archive format ("*.pak" in its data folders), as the tools write
// it: a header, the entries' stored bytes in order, then the directory. All
// words big-endian. Tools may not include the game, so the layout is written
// down here; the game's file tests check that it matches the reader's.
#pragma once

#include <cstdint>

namespace wobblecrest::tools {

inline constexpr uint32_t kGameArchiveMagic = 0x4B434150;  // "KCAP" in file order
inline constexpr uint32_t kGameArchiveVersion = 1;
inline constexpr uint32_t kGameArchiveHeaderSize = 32;
// Per entry: its name (zero-padded), sizes, offset, method and a reserved tail.
inline constexpr uint32_t kGameArchiveEntrySize = 288;
inline constexpr uint32_t kGameArchiveEntryNameSize = 256;
inline constexpr uint32_t kGameArchiveEntryTailSize = 16;
inline constexpr uint32_t kGameArchiveStored = 0;
inline constexpr uint32_t kGameArchiveZlib = 1;
inline constexpr const char* kGameArchiveExtension = ".pak";

}  // namespace wobblecrest::tools
