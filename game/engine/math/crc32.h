// CRC-32 in the reflected, table-driven form, without inversion: the caller
// starts from its own value (the game starts from 0xFFFFFFFF) and keeps the
// running value across calls, so two halves give the same as the whole.
#pragma once

#include <cstdint>

namespace game {

uint32_t Crc32Update(const void* data, uint32_t length, uint32_t crc);

}  // namespace game
