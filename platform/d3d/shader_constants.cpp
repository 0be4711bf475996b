#include "platform/d3d/shader_constants.h"

#include <algorithm>
#include <cstring>

namespace d3d {

namespace {
constexpr uint32_t kMaskBits = 64;
}

void ShaderConstantStore::SetShaderConstantsF(uint32_t first, const float* floats, uint32_t count,
                                              uint64_t change_mask) {
    for (uint32_t bit = 0; bit < kMaskBits; ++bit) {
        if (change_mask & (uint64_t{1} << (kMaskBits - 1 - bit))) changed_.set(bit);
    }
    if (!floats || first >= kRegisters) return;
    const uint32_t written = std::min(count, kRegisters - first);
    std::memcpy(registers_[first].data(), floats, sizeof(Register) * written);
    for (uint32_t r = first; r < first + written; ++r) changed_.set(r / kRegistersPerGroup);
}

std::bitset<ShaderConstantStore::kGroups> ShaderConstantStore::TakeChangedGroups() {
    const auto changed = changed_;
    changed_.reset();
    return changed;
}

}  // namespace d3d
