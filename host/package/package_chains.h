// Following the package's block chains before anything is written. Each level-0
// hash table is read once, when a chain first reaches its group, and every data
// block may belong to one chain only (the file table's or one file's): a chain
// that comes back to a block, or to a block another chain holds, is damage. That
// also bounds the work of any package by its own size.
#pragma once

#include <cstdint>
#include <vector>

#include "host/package/package_reader.h"

namespace wobblecrest {

// Data blocks that lie one after another in the package file.
struct BlockRun {
    uint64_t offset = 0;  // in the package file
    uint32_t blocks = 0;
};

enum class ChainResult {
    kOk,
    kBroken,      // a block lies past the end of the package, or its link cannot be read
    kImpossible,  // longer than the package, or back at a block already claimed
};

class BlockChains {
public:
    explicit BlockChains(const PackageReader& reader);

    // Appends to `blocks` the `count` data blocks of the chain from `start`
    // (start, start + 1, ... when `contiguous`) and claims them.
    ChainResult Follow(uint32_t start, uint64_t count, bool contiguous,
                       std::vector<uint32_t>& blocks);

    // The runs of the package file that hold `blocks`, in order.
    std::vector<BlockRun> Runs(const std::vector<uint32_t>& blocks) const;

private:
    // The block after `block` in its chain, from the first copy of its table.
    bool Next(uint32_t block, uint32_t& next);
    void LoadGroup(uint32_t group);

    const PackageReader& reader_;
    std::vector<uint32_t> next_;  // per data block, filled a group at a time
    std::vector<bool> group_loaded_;
    std::vector<bool> claimed_;
};

}  // namespace wobblecrest
