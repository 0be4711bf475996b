// Appending words to the byte strings the content tools write: the game's
// files are big-endian, a few host-side headers little-endian.
#pragma once

#include <cstdint>
#include <string>

namespace wobblecrest::tools {

inline void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

inline void AppendLittleEndian(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

}  // namespace wobblecrest::tools
