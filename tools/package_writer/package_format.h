// The package layout as the writer lays it out. Kept apart from the reader's
// constants on purpose: tests build packages with the writer and read them with
// the reader, so a wrong offset on one side shows instead of cancelling out.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wobblecrest::tools::format {

inline constexpr size_t kHeaderSize = 0x971A;
inline constexpr size_t kHeaderSizeField = 0x340;
inline constexpr size_t kTitleIdField = 0x360;
inline constexpr size_t kBlockSeparationField = 0x37B;
inline constexpr size_t kTableBlockCountField = 0x37C;
inline constexpr size_t kTableStartField = 0x37E;
inline constexpr size_t kDisplayNameField = 0x411;
inline constexpr size_t kDisplayNameUnits = 64;

inline constexpr uint64_t kBlockSize = 4096;
inline constexpr uint32_t kGroupBlocks = 170;       // data blocks under one level-0 table
inline constexpr uint32_t kSuperGroupGroups = 170;  // level-0 tables under one level-1 table
inline constexpr uint64_t kHashEntrySize = 24;
inline constexpr uint64_t kHashNextField = 0x15;
inline constexpr uint32_t kEndOfChain = 0xFFFFFF;
inline constexpr uint32_t kMaxBlockNumber = 0xFFFFFF;

inline constexpr size_t kEntrySize = 64;
inline constexpr uint32_t kEntriesPerBlock = 64;
inline constexpr size_t kEntryNameBytes = 40;
inline constexpr size_t kEntryFlagsField = 0x28;
inline constexpr uint8_t kContiguousFlag = 0x40;
inline constexpr uint8_t kFolderFlag = 0x80;
inline constexpr size_t kEntryStartField = 0x2F;
inline constexpr size_t kEntryParentField = 0x32;
inline constexpr size_t kEntrySizeField = 0x34;

inline constexpr uint32_t kGameTitleId = 0x4E4C07B3;

}  // namespace wobblecrest::tools::format
