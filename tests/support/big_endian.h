// Patching big-endian fields inside a byte image, for tests that damage a
// well-formed file on purpose.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/guest/byte_order.h"

namespace test_support {

inline void PutBigEndian32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value) {
    kiv::guest::WriteBE32(bytes.data() + at, value);
}

}  // namespace test_support
