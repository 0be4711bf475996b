// Constants of the game's data for the file system: folders, extensions,
// sizes of its buffers and of the formats it reads.
#pragma once

#include <cstdint>

namespace game {

// ---- Data folders and package files ----
// Loose files are looked up in the first folder, then the second; packages of
// the second folder are mounted after (and so override) those of the first.
inline constexpr const char* kDataFolder1 = "game:\\";
inline constexpr const char* kDataFolder2 = "update:\\";
inline constexpr const char* kPackageExtension = "pak";
// Appended to a folder to list all its entries.
inline constexpr const char* kSearchSuffix = "*";

// ---- Fixed text fields ----
inline constexpr uint32_t kFileNameLength = 256;  // names of open files, paths, patterns

// ---- Package format (big-endian words) ----
inline constexpr uint32_t kPackageMagic = 0x4B434150;  // "KCAP" in file order
inline constexpr uint32_t kPackageVersion = 1;
inline constexpr uint32_t kPackageHeaderSize = 32;
inline constexpr uint32_t kPackageEntrySize = 288;
inline constexpr uint32_t kPackageEntryNameSize = 256;
// Largest entry count whose directory size fits 32 bits.
inline constexpr uint32_t kMaxPackageEntries = 0xE38E38;
inline constexpr uint32_t kMethodStored = 0;
inline constexpr uint32_t kMethodZlib = 1;

// ---- Compressed entry reader ----
inline constexpr uint32_t kInputBufferSize = 0x38000;    // 229,376
inline constexpr uint32_t kOutputBufferSize = 0x100000;  // 1,048,576
inline constexpr int kZlibWindowBits = 15;

// ---- Whole-file loads ----
inline constexpr uint32_t kLoadRounding = 32;

// ---- Save-activity indicator ----
// Seconds an indicator stays up at least.
inline constexpr float kSaveIndicatorMinimumSeconds = 2.0f;

// ---- Compression formats inside resources ----
inline constexpr uint32_t kCompressionHeaderSize = 4;
inline constexpr uint32_t kCompressionExtendedHeaderSize = 8;
inline constexpr uint32_t kMethodLz = 1;
inline constexpr uint32_t kMethodHuffman = 2;
inline constexpr uint32_t kMethodRunLength = 3;
inline constexpr uint32_t kMethodDifference = 8;

}  // namespace game
