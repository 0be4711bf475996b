#include "game/audio/safe_string.h"

#include <cstring>

namespace game {

char* SafeStrCopy(char* dst, const char* src, int32_t size) {
    if (!dst || size <= 0) return dst;
    if (!src) {
        dst[0] = '\0';
        return dst;
    }
    const auto bytes = static_cast<size_t>(size);
    std::strncpy(dst, src, bytes);
    dst[bytes - 1] = '\0';
    return dst;
}

char* SafeStrCat(char* dst, const char* src, int32_t size) {
    if (!dst || size <= 0) return dst;
    if (!src) {
        dst[0] = '\0';
        return dst;
    }
    // Bounded: a destination without a terminator inside the buffer must not
    // be read past it.
    const auto bytes = static_cast<size_t>(size);
    const size_t length = strnlen(dst, bytes);
    if (length + 1 >= bytes) {
        dst[bytes - 1] = '\0';
        return dst;
    }
    SafeStrCopy(dst + length, src, static_cast<int32_t>(bytes - length));
    return dst;
}

}  // namespace game
