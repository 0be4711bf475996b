#include "host/package/package_chains.h"

#include <array>

#include "host/package/package_constants.h"
#include "runtime/guest/byte_order.h"

namespace wobblecrest {
namespace {

namespace pkg = package;

// A next-block entry that the table did not hold (cut off by the end of the file).
constexpr uint32_t kUnreadable = UINT32_MAX;

}  // namespace

BlockChains::BlockChains(const PackageReader& reader)
    : reader_(reader),
      next_(reader.data_block_count, kUnreadable),
      group_loaded_((uint64_t{reader.data_block_count} + pkg::kBlocksPerGroup - 1) /
                    pkg::kBlocksPerGroup),
      claimed_(reader.data_block_count) {}

void BlockChains::LoadGroup(uint32_t group) {
    group_loaded_[group] = true;
    const uint32_t first = group * pkg::kBlocksPerGroup;
    std::array<uint8_t, pkg::kBlocksPerGroup * pkg::kHashEntrySize> table{};
    const uint64_t table_offset = NextBlockEntryOffset(reader_, first) - pkg::kHashNextBlockOffset;
    const uint64_t got = ReadAt(reader_, table_offset, table.data(), table.size());
    for (uint32_t i = 0; i < pkg::kBlocksPerGroup && first + i < next_.size(); ++i) {
        const uint64_t at = i * pkg::kHashEntrySize + pkg::kHashNextBlockOffset;
        if (at + 3 <= got) next_[first + i] = kiv::guest::ReadBE24(table.data() + at);
    }
}

bool BlockChains::Next(uint32_t block, uint32_t& next) {
    const uint32_t group = block / pkg::kBlocksPerGroup;
    if (!group_loaded_[group]) LoadGroup(group);
    next = next_[block];
    return next != kUnreadable;
}

ChainResult BlockChains::Follow(uint32_t start, uint64_t count, bool contiguous,
                                std::vector<uint32_t>& blocks) {
    // Checked before anything is reserved: a size from the table is not trusted.
    if (count > reader_.data_block_count) return ChainResult::kImpossible;
    blocks.reserve(blocks.size() + count);
    uint32_t block = start;
    for (uint64_t i = 0; i < count; ++i) {
        if (block >= claimed_.size()) return ChainResult::kBroken;
        if (claimed_[block]) return ChainResult::kImpossible;
        claimed_[block] = true;
        blocks.push_back(block);
        if (i + 1 == count) break;
        if (contiguous) {
            ++block;
        } else if (!Next(block, block)) {
            return ChainResult::kBroken;
        }
    }
    return ChainResult::kOk;
}

std::vector<BlockRun> BlockChains::Runs(const std::vector<uint32_t>& blocks) const {
    std::vector<BlockRun> runs;
    for (const uint32_t block : blocks) {
        const uint64_t offset = BlockOffset(reader_, block);
        if (!runs.empty() && runs.back().offset + runs.back().blocks * pkg::kBlockSize == offset) {
            ++runs.back().blocks;
        } else {
            runs.push_back({offset, 1});
        }
    }
    return runs;
}

}  // namespace wobblecrest
