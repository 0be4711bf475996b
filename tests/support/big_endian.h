// Patching big-endian fields inside a byte image, for tests that damage a
// well-formed file on purpose.
#pragma once

#include <cstdint>
#include <vector>

namespace test_support {

inline void PutBigEndian32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace test_support
