// Builds packages of the game's container layout from files in memory or on
// disk: any of the three magics, block separation 0 or 1, contiguous or chained
// files, nested folders, file tables over several blocks, and data blocks left
// unused (as holes in a sparse file) to reach large block numbers cheaply. For
// tests of damaged packages it also writes links, counts and entries as given.
//
//   PackageBuilder builder;
//   int16_t media = builder.AddFolder("media");
//   builder.AddFile("default.xex", bytes);
//   builder.AddFile("intro.txt", text, media, BlockLayout::kChainReverse);
//   std::string error;
//   builder.Write("out.pkg", error);
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/package_writer/package_format.h"

namespace wobblecrest::tools {

enum class BlockLayout {
    kContiguous,     // adjacent blocks, flagged contiguous
    kChainForward,   // adjacent blocks, not flagged: the reader follows the chain
    kChainReverse,   // the chain runs from the highest block down
    kChainShuffled,  // the chain visits the file's blocks in a fixed pseudo-random order
};

struct PackageOptions {
    std::string magic = "LIVE";
    uint8_t block_separation = 0;
    uint32_t title_id = format::kGameTitleId;
    std::u16string display_name = u"Skitterby";
    uint32_t header_size = format::kHeaderSize;
    uint32_t entries_per_table_block = format::kEntriesPerBlock;  // fewer spreads the table
    uint32_t min_table_blocks = 1;
    bool table_first = true;  // else the table follows the files
    bool reverse_table_chain = false;
    // Written into the header in place of the real count when not 0 (damaged packages).
    uint16_t table_block_count_override = 0;
};

class PackageBuilder {
public:
    explicit PackageBuilder(PackageOptions options = {});

    // Each returns the entry's index, the parent index of entries inside it.
    int16_t AddFolder(std::string name, int16_t parent = -1);
    int16_t AddFile(std::string name, std::string content, int16_t parent = -1,
                    BlockLayout layout = BlockLayout::kContiguous);
    int16_t AddFileFromDisk(std::string name, std::filesystem::path source, int16_t parent = -1,
                            BlockLayout layout = BlockLayout::kContiguous);
    // An entry written as given, with no blocks laid out for it: a table entry
    // that claims blocks or a size the package may not have.
    int16_t AddEntryOnly(std::string name, uint32_t size, uint32_t start_block, int16_t parent = -1,
                         bool contiguous = true);
    // Leaves `count` data blocks unused before the next file's blocks.
    void SkipBlocks(uint32_t count);
    // Replaces the next-block link of data block `block` once the chains are laid
    // out (a loop, a link past the end). The block must lie in the package.
    void SetLink(uint32_t block, uint32_t next);

    bool Write(const std::filesystem::path& path, std::string& error) const;

private:
    struct Entry {
        std::string name;
        bool folder = false;
        int16_t parent = -1;
        BlockLayout layout = BlockLayout::kContiguous;
        std::string content;
        std::filesystem::path source;  // read from disk when set
        uint64_t size = 0;
        uint32_t skip_before = 0;
        bool entry_only = false;
        uint32_t start_block = 0;  // of an entry-only entry
    };
    int16_t Add(Entry entry);

    PackageOptions options_;
    std::vector<Entry> entries_;
    uint32_t pending_skip_ = 0;
    std::vector<std::pair<uint32_t, uint32_t>> links_;
};

}  // namespace wobblecrest::tools
