#include "game/engine/math/crc32.h"

#include "game/engine/math/math_constants.h"

namespace game {

uint32_t Crc32Update(const void* data, uint32_t length, uint32_t crc) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (uint32_t i = 0; i < length; ++i) {
        crc = kCrc32Table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc;
}

}  // namespace game
