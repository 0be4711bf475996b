// 8-bit text to display text (UTF-16): byte by byte through the console's
// default code page, one unit per byte; multi-byte sequences are not joined.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Makes target exactly count units long, unit i from bytes[i].
void WideStringAssignMultiByte(const char* bytes, uint32_t count, std::u16string& target);

}  // namespace game
