// Reading the header and block layout of the game's package (the console's
// container format for downloadable titles). The package is read with plain
// file streams; no hash or signature is checked.
//
// Data blocks (those holding file data and the file table) are numbered from 0;
// hash-table blocks sit between them in the file, so BackingBlock maps a data
// block to its position among all blocks. Chains of data blocks are followed
// through the next-block entries of the first copy of the level-0 hash tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace wobblecrest {

struct PackageReader {
    std::ifstream stream;
    uint32_t header_size = 0;
    uint32_t title_id = 0;
    uint8_t block_separation = 0;
    uint16_t table_block_count = 0;
    uint32_t table_start_block = 0;  // 24 significant bits
    uint32_t tables_per_level = 0;   // t: 1 or 2
    uint32_t hash_step = 0;          // s: 171 or 172
    uint64_t data_start = 0;         // header size rounded up to a whole block
    // One byte per UTF-16 unit; units at or above 0x80 and control units are '?'.
    std::string display_name;
};

struct PackageInfo {
    bool ok = false;
    uint32_t title_id = 0;
    std::string display_name;
    std::string error;
};

// Opens `path` and reads its header into `reader`. On failure returns false with
// the message in `error`.
bool OpenPackageHeader(PackageReader& reader, const std::filesystem::path& path,
                       std::string& error);

PackageInfo ReadPackageInfo(const std::filesystem::path& path);

// Position of data block `block` among all blocks of the package.
uint64_t BackingBlock(const PackageReader& reader, uint32_t block);

// Byte offset of data block `block` in the package file.
uint64_t BlockOffset(const PackageReader& reader, uint32_t block);

// Byte offset of the next-block entry of data block `block`.
uint64_t NextBlockEntryOffset(const PackageReader& reader, uint32_t block);

// The data block that follows `block` in its chain; empty when the entry cannot
// be read (the package is damaged; continuing at block 0 would unpack garbage).
std::optional<uint32_t> NextBlock(PackageReader& reader, uint32_t block);

}  // namespace wobblecrest
