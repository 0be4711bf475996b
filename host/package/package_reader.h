// Reading the header and block layout of the game's package (the console's
// container format for downloadable titles). The package is read with
// positioned reads on one descriptor; no hash or signature is checked.
//
// Data blocks (those holding file data and the file table) are numbered from 0;
// hash-table blocks sit between them in the file, so BackingBlock maps a data
// block to its position among all blocks. Chains of data blocks are followed
// through the next-block entries of the first copy of the level-0 hash tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace wobblecrest {

struct PackageReader {
    PackageReader() = default;
    ~PackageReader();
    PackageReader(const PackageReader&) = delete;
    PackageReader& operator=(const PackageReader&) = delete;

    int fd = -1;             // the package, open for reading; -1 before OpenPackageHeader
    uint64_t file_size = 0;  // of the package when it was opened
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
    // Data blocks that begin inside the file: no chain or table can use more.
    uint32_t data_block_count = 0;
};

struct PackageInfo {
    bool ok = false;
    uint32_t title_id = 0;
    std::string display_name;
    std::string error;
};

// Opens `path` and reads its header into `reader`. Only a regular file is
// opened (a FIFO or device would block or never end). On failure returns false
// with the message in `error`.
bool OpenPackageHeader(PackageReader& reader, const std::filesystem::path& path,
                       std::string& error);

PackageInfo ReadPackageInfo(const std::filesystem::path& path);

// Position of data block `block` among all blocks of the package.
uint64_t BackingBlock(const PackageReader& reader, uint32_t block);

// Byte offset of data block `block` in the package file.
uint64_t BlockOffset(const PackageReader& reader, uint32_t block);

// Byte offset of the next-block entry of data block `block`.
uint64_t NextBlockEntryOffset(const PackageReader& reader, uint32_t block);

// Reads up to `size` bytes at `offset`; returns how many arrived (fewer only at
// the end of the file or on a read error).
uint64_t ReadAt(const PackageReader& reader, uint64_t offset, void* data, uint64_t size);

// The data block that follows `block` in its chain; empty when the entry cannot
// be read (the package is damaged; continuing at block 0 would unpack garbage).
std::optional<uint32_t> NextBlock(const PackageReader& reader, uint32_t block);

}  // namespace wobblecrest
