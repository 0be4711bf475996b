#include "tools/package_writer/package_builder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <utility>

#include "tools/package_writer/package_layout.h"

namespace wobblecrest::tools {
namespace {

namespace fmt = format;

void PutBE(std::vector<uint8_t>& out, size_t at, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8) out[at + i] = static_cast<uint8_t>(value);
}
void PutLE(std::vector<uint8_t>& out, size_t at, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value >>= 8) out[at + i] = static_cast<uint8_t>(value);
}

uint64_t BlocksFor(uint64_t size) { return (size + fmt::kBlockSize - 1) / fmt::kBlockSize; }

std::vector<uint32_t> BlockRange(uint32_t first, uint64_t count, BlockLayout layout) {
    std::vector<uint32_t> blocks(count);
    for (uint64_t i = 0; i < count; ++i) blocks[i] = static_cast<uint32_t>(first + i);
    if (layout == BlockLayout::kChainReverse) std::reverse(blocks.begin(), blocks.end());
    if (layout == BlockLayout::kChainShuffled) {
        std::mt19937 random(first);  // the same package from the same input
        std::shuffle(blocks.begin(), blocks.end(), random);
    }
    return blocks;
}

BlockLayout TableLayout(bool reverse) {
    return reverse ? BlockLayout::kChainReverse : BlockLayout::kChainForward;
}

bool WriteAt(std::ofstream& out, uint64_t offset, const void* data, size_t size) {
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

}  // namespace

PackageBuilder::PackageBuilder(PackageOptions options) : options_(std::move(options)) {}

int16_t PackageBuilder::Add(Entry entry) {
    entry.skip_before = std::exchange(pending_skip_, 0);
    entries_.push_back(std::move(entry));
    return static_cast<int16_t>(entries_.size() - 1);
}

int16_t PackageBuilder::AddFolder(std::string name, int16_t parent) {
    Entry entry;
    entry.name = std::move(name);
    entry.folder = true;
    entry.parent = parent;
    return Add(std::move(entry));
}

int16_t PackageBuilder::AddFile(std::string name, std::string content, int16_t parent,
                                BlockLayout layout) {
    Entry entry;
    entry.name = std::move(name);
    entry.parent = parent;
    entry.layout = layout;
    entry.size = content.size();
    entry.content = std::move(content);
    return Add(std::move(entry));
}

int16_t PackageBuilder::AddFileFromDisk(std::string name, std::filesystem::path source,
                                        int16_t parent, BlockLayout layout) {
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(source, ec);
    Entry entry;
    entry.name = std::move(name);
    entry.parent = parent;
    entry.layout = layout;
    entry.source = std::move(source);
    entry.size = ec ? 0 : size;
    return Add(std::move(entry));
}

int16_t PackageBuilder::AddEntryOnly(std::string name, uint32_t size, uint32_t start_block,
                                     int16_t parent, bool contiguous) {
    Entry entry;
    entry.name = std::move(name);
    entry.parent = parent;
    entry.layout = contiguous ? BlockLayout::kContiguous : BlockLayout::kChainForward;
    entry.size = size;
    entry.entry_only = true;
    entry.start_block = start_block;
    return Add(std::move(entry));
}

void PackageBuilder::SkipBlocks(uint32_t count) { pending_skip_ += count; }

void PackageBuilder::SetLink(uint32_t block, uint32_t next) { links_.emplace_back(block, next); }

bool PackageBuilder::Write(const std::filesystem::path& path, std::string& error) const {
    if (options_.magic.size() != 4) return error = "the magic must be four characters", false;
    if (options_.entries_per_table_block == 0 ||
        options_.entries_per_table_block > fmt::kEntriesPerBlock) {
        return error = "entries per table block must be 1 to 64", false;
    }
    if (entries_.size() > 0x7FFF) return error = "too many entries", false;
    for (const Entry& e : entries_) {
        if (e.name.empty() || e.name.size() > fmt::kEntryNameBytes) {
            return error = "file names must be 1 to 40 bytes: " + e.name, false;
        }
        if (e.size > 0xFFFFFFFFull) return error = "a file is 4 GiB or larger: " + e.name, false;
    }

    // Data block numbers: the table, then each file after its skipped blocks.
    const uint32_t per_block = options_.entries_per_table_block;
    const uint64_t table_blocks = std::max<uint64_t>(options_.min_table_blocks,
                                                     (entries_.size() + per_block - 1) / per_block);
    uint64_t cursor = 0;
    std::vector<uint32_t> table_chain;
    if (options_.table_first) {
        table_chain = BlockRange(0, table_blocks, TableLayout(options_.reverse_table_chain));
        cursor = table_blocks;
    }
    std::vector<std::vector<uint32_t>> file_blocks(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        cursor += entries_[i].skip_before;
        if (entries_[i].folder || entries_[i].entry_only) continue;
        const uint64_t count = BlocksFor(entries_[i].size);
        file_blocks[i] = BlockRange(static_cast<uint32_t>(cursor), count, entries_[i].layout);
        cursor += count;
    }
    if (!options_.table_first) {
        cursor += pending_skip_;
        table_chain = BlockRange(static_cast<uint32_t>(cursor), table_blocks,
                                 TableLayout(options_.reverse_table_chain));
        cursor += table_blocks;
    }
    if (cursor > fmt::kMaxBlockNumber) return error = "the package has too many blocks", false;

    const PackageLayout layout(static_cast<uint32_t>(cursor), options_.block_separation);
    std::map<uint32_t, uint32_t> next;  // chain links, for the hash tables
    auto link = [&next](const std::vector<uint32_t>& chain) {
        for (size_t i = 0; i < chain.size(); ++i) {
            next[chain[i]] = i + 1 < chain.size() ? chain[i + 1] : fmt::kEndOfChain;
        }
    };
    link(table_chain);
    for (const auto& blocks : file_blocks) link(blocks);
    for (const auto& [block, after] : links_) {
        if (block >= cursor) return error = "a link set for a block past the package", false;
        next[block] = after;
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return error = "cannot create " + path.string(), false;

    std::vector<uint8_t> header(fmt::kHeaderSize, 0);
    std::copy(options_.magic.begin(), options_.magic.end(), header.begin());
    PutBE(header, fmt::kHeaderSizeField, options_.header_size, 4);
    PutBE(header, fmt::kTitleIdField, options_.title_id, 4);
    header[fmt::kBlockSeparationField] = options_.block_separation;
    PutLE(header, fmt::kTableBlockCountField,
          options_.table_block_count_override != 0 ? options_.table_block_count_override
                                                   : table_blocks,
          2);
    PutLE(header, fmt::kTableStartField, table_chain.front(), 3);
    const size_t units = std::min(options_.display_name.size(), fmt::kDisplayNameUnits);
    for (size_t i = 0; i < units; ++i) {
        PutBE(header, fmt::kDisplayNameField + 2 * i, options_.display_name[i], 2);
    }
    const uint64_t data_start = layout.DataStart(options_.header_size);
    if (!WriteAt(out, 0, header.data(), fmt::kHeaderSize)) return error = "write failed", false;

    auto block_offset = [&](uint32_t block) {
        return data_start + layout.DataBlockPosition(block) * fmt::kBlockSize;
    };

    // Hash tables: the first copy holds the links; a second copy holds only
    // end-of-chain marks, so a reader that follows it fails visibly.
    std::map<uint32_t, std::vector<uint8_t>> tables;
    for (const auto& [block, after] : next) {
        std::vector<uint8_t>& table = tables[block / fmt::kGroupBlocks];
        if (table.empty()) table.assign(fmt::kBlockSize, 0);
        const size_t at = (block % fmt::kGroupBlocks) * fmt::kHashEntrySize + fmt::kHashNextField;
        PutBE(table, at, after, 3);
    }
    std::vector<uint8_t> second_copy(fmt::kBlockSize, 0);
    for (uint32_t i = 0; i < fmt::kGroupBlocks; ++i) {
        PutBE(second_copy, i * fmt::kHashEntrySize + fmt::kHashNextField, fmt::kEndOfChain, 3);
    }
    for (const auto& [group, table] : tables) {
        const uint64_t at = data_start + layout.HashTablePosition(group) * fmt::kBlockSize;
        if (!WriteAt(out, at, table.data(), table.size())) return error = "write failed", false;
        if (layout.tables_per_level() == 2 &&
            !WriteAt(out, at + fmt::kBlockSize, second_copy.data(), second_copy.size())) {
            return error = "write failed", false;
        }
    }

    // File table: entries in order, `entries_per_table_block` per block.
    for (size_t b = 0; b < table_chain.size(); ++b) {
        std::vector<uint8_t> block(fmt::kBlockSize, 0);
        for (uint32_t slot = 0; slot < per_block; ++slot) {
            const size_t index = b * per_block + slot;
            if (index >= entries_.size()) break;
            const Entry& e = entries_[index];
            const size_t at = slot * fmt::kEntrySize;
            std::copy(e.name.begin(), e.name.end(), block.begin() + static_cast<long>(at));
            uint8_t flags = static_cast<uint8_t>(e.name.size());
            if (e.folder) flags |= fmt::kFolderFlag;
            if (!e.folder && e.layout == BlockLayout::kContiguous) flags |= fmt::kContiguousFlag;
            block[at + fmt::kEntryFlagsField] = flags;
            const uint32_t start = e.entry_only                 ? e.start_block
                                   : file_blocks[index].empty() ? 0
                                                                : file_blocks[index].front();
            PutLE(block, at + fmt::kEntryStartField, start, 3);
            PutBE(block, at + fmt::kEntryParentField, static_cast<uint16_t>(e.parent), 2);
            PutBE(block, at + fmt::kEntrySizeField, e.folder ? 0 : e.size, 4);
        }
        if (!WriteAt(out, block_offset(table_chain[b]), block.data(), block.size())) {
            return error = "write failed", false;
        }
    }

    // File data, block by block in the file's own order.
    std::vector<uint8_t> buffer(fmt::kBlockSize);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        std::ifstream source;
        if (!e.source.empty()) {
            source.open(e.source, std::ios::binary);
            if (!source) return error = "cannot read " + e.source.string(), false;
        }
        for (size_t k = 0; k < file_blocks[i].size(); ++k) {
            std::fill(buffer.begin(), buffer.end(), 0);
            const uint64_t offset = k * fmt::kBlockSize;
            const uint64_t count = std::min<uint64_t>(fmt::kBlockSize, e.size - offset);
            if (e.source.empty()) {
                std::copy_n(e.content.begin() + static_cast<long>(offset), count, buffer.begin());
            } else if (!source.read(reinterpret_cast<char*>(buffer.data()),
                                    static_cast<std::streamsize>(count))) {
                return error = "cannot read " + e.source.string(), false;
            }
            if (!WriteAt(out, block_offset(file_blocks[i][k]), buffer.data(), buffer.size())) {
                return error = "write failed", false;
            }
        }
    }
    out.close();
    if (out.fail()) return error = "write failed", false;
    return true;
}

}  // namespace wobblecrest::tools
