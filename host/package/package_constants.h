// Layout of the game's package as this program reads it, and the names and
// limits of unpacking. Offsets are bytes from the start of the package file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wobblecrest::package {

// Header: read as one block; fields at fixed offsets.
inline constexpr size_t kHeaderReadSize = 0x971A;
inline constexpr std::string_view kMagics[] = {"LIVE", "PIRS", "CON "};
inline constexpr size_t kMagicSize = 4;
inline constexpr size_t kHeaderSizeOffset = 0x340;       // 4 bytes, big-endian
inline constexpr size_t kTitleIdOffset = 0x360;          // 4 bytes, big-endian
inline constexpr size_t kBlockSeparationOffset = 0x37B;  // 1 byte, bit 0 used
inline constexpr size_t kTableBlockCountOffset = 0x37C;  // 2 bytes, little-endian
inline constexpr size_t kTableStartBlockOffset = 0x37E;  // 3 bytes, little-endian
inline constexpr size_t kDisplayNameOffset = 0x411;      // UTF-16 big-endian units
inline constexpr size_t kDisplayNameMaxUnits = 64;

// Blocks and hash tables.
inline constexpr uint64_t kBlockSize = 0x1000;
inline constexpr uint64_t kDataStartAlignMask = 0xFFF;
inline constexpr uint32_t kBlocksPerGroup = 170;             // data blocks under one level-0 table
inline constexpr uint32_t kBlocksPerSuperGroup = 170 * 170;  // under one level-1 table
inline constexpr uint32_t kBlocksPerTopGroup = 170 * 170 * 170;
inline constexpr uint32_t kHashStepBase = 172;      // minus (block separation & 1)
inline constexpr uint32_t kTablesPerLevelBase = 2;  // minus (block separation & 1)
inline constexpr uint64_t kHashEntrySize = 24;
inline constexpr uint64_t kHashNextBlockOffset = 0x15;  // 3 bytes, big-endian
inline constexpr uint32_t kMaxBlockNumber = 0xFFFFFF;   // block numbers have 24 bits

// File table.
inline constexpr size_t kTableEntrySize = 64;
inline constexpr size_t kTableEntriesPerBlock = kBlockSize / kTableEntrySize;
inline constexpr size_t kEntryNameOffset = 0x00;
inline constexpr size_t kEntryFlagsOffset = 0x28;
inline constexpr uint8_t kEntryNameLengthMask = 0x3F;
inline constexpr uint8_t kEntryContiguousBit = 0x40;
inline constexpr uint8_t kEntryFolderBit = 0x80;
inline constexpr size_t kEntryStartBlockOffset = 0x2F;  // 3 bytes, little-endian
inline constexpr size_t kEntryParentOffset = 0x32;      // 2 bytes, big-endian, signed
inline constexpr size_t kEntrySizeOffset = 0x34;        // 4 bytes, big-endian
inline constexpr size_t kMaxPathDepth = 64;

// The game this program runs, and how a package of it is found in a folder.
inline constexpr uint32_t kGameTitleId = 0x4E4C07B3;
inline constexpr uint64_t kMinPackageFileSize = 0xB000;
inline constexpr int kMaxSearchDepth = 4;

// Unpacking.
inline constexpr uint64_t kProgressInterval = 0x3FFFFF;  // report once more than this was written
// Blocks gathered for one write. Small enough that the gathered bytes are still
// in the processor's cache when the write copies them (a 4 MiB buffer made the
// unpack of chained files several times slower).
inline constexpr uint32_t kBlocksPerWrite = 64;
// Runs of at least this many adjacent blocks are copied file to file in the
// kernel; shorter ones are gathered through the buffer.
inline constexpr uint32_t kMinKernelCopyBlocks = 16;
// How much of a chained file's span is asked to be read ahead per request (the
// system's usual read-ahead window).
inline constexpr uint64_t kReadAheadWindow = 128 * 1024;

inline constexpr std::string_view kGameFolderName = "game";
inline constexpr std::string_view kStagingSuffix = ".tmp";
// The old game folder while the new one is renamed into its place.
inline constexpr std::string_view kOldSuffix = ".old";
inline constexpr std::string_view kGameProgramName = "default.xex";

}  // namespace wobblecrest::package
