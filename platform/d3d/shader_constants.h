// The device's float constant store: vertex registers 0..255, then pixel
// registers 256..511, four floats each. Writes mark their groups of four
// registers changed; the device uploads the changed groups before a draw.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/d3d/d3d_constants.h"

namespace d3d {

class ShaderConstantStore {
public:
    static constexpr uint32_t kRegisters = kVertexConstantRegisters + kPixelConstantRegisters;
    static constexpr uint32_t kGroups = kRegisters / kRegistersPerGroup;
    using Register = std::array<float, 4>;

    // Copies `count` registers from `floats` starting at `first`; registers past
    // the end of the store are dropped. `change_mask` names further vertex groups
    // to upload (bit 63 = group 0); the written groups are marked in any case.
    void SetShaderConstantsF(uint32_t first, const float* floats, uint32_t count,
                             uint64_t change_mask);

    const Register& Get(uint32_t index) const { return registers_[index]; }
    // Changed groups since the last take, cleared by taking them.
    std::bitset<kGroups> TakeChangedGroups();

private:
    std::array<Register, kRegisters> registers_{};
    std::bitset<kGroups> changed_;
};

}  // namespace d3d
