// Where each block of a package lies, worked out by laying the package down in
// file order: per group of 170 data blocks its level-0 hash tables and then its
// data; the first level-1 tables after the first group, each later level-1 table
// before its own 170 groups, and the level-2 tables before the second of those.
// There are 2 copies of every table, or 1 when block separation bit 0 is set.
#pragma once

#include <cstdint>
#include <vector>

namespace wobblecrest::tools {

class PackageLayout {
public:
    // `data_blocks`: how many data blocks the package numbers.
    PackageLayout(uint32_t data_blocks, uint8_t block_separation);

    uint32_t tables_per_level() const { return tables_per_level_; }
    // Header size rounded up to a whole block.
    static uint64_t DataStart(uint32_t header_size);
    // Position among all blocks (counted from the data start).
    uint64_t DataBlockPosition(uint32_t block) const { return data_positions_.at(block); }
    // Position of the first copy of the level-0 table of group `group`.
    uint64_t HashTablePosition(uint32_t group) const { return table_positions_.at(group); }

private:
    uint32_t tables_per_level_;
    std::vector<uint64_t> data_positions_;
    std::vector<uint64_t> table_positions_;
};

}  // namespace wobblecrest::tools
