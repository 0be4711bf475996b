#include "tools/package_writer/package_layout.h"

#include "tools/package_writer/package_format.h"

namespace wobblecrest::tools {

namespace fmt = format;

PackageLayout::PackageLayout(uint32_t data_blocks, uint8_t block_separation)
    : tables_per_level_(2 - (block_separation & 1)) {
    const uint32_t t = tables_per_level_;
    const uint32_t groups = (data_blocks + fmt::kGroupBlocks - 1) / fmt::kGroupBlocks;
    data_positions_.resize(data_blocks);
    table_positions_.resize(groups);
    uint64_t position = 0;
    for (uint32_t g = 0; g < groups; ++g) {
        if (g > 0 && g % fmt::kSuperGroupGroups == 0) {
            if (g == fmt::kSuperGroupGroups) position += t;  // level-2 tables
            position += t;                                   // this super-group's level-1 tables
        }
        table_positions_[g] = position;
        position += t;
        for (uint32_t i = 0; i < fmt::kGroupBlocks; ++i) {
            const uint64_t block = uint64_t{g} * fmt::kGroupBlocks + i;
            if (block >= data_blocks) break;
            data_positions_[block] = position++;
        }
        if (g == 0 && data_blocks > fmt::kGroupBlocks) position += t;  // first level-1 tables
    }
}

uint64_t PackageLayout::DataStart(uint32_t header_size) {
    return (uint64_t{header_size} + fmt::kBlockSize - 1) / fmt::kBlockSize * fmt::kBlockSize;
}

}  // namespace wobblecrest::tools
