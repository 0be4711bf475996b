// NarrowText: UTF-16 units to a narrow string of the same length, one byte
// per unit through the console's default code page (the string table's keys).
// A unit the code page cannot hold becomes what the platform conversion makes
// of it; ASCII comes out unchanged.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// `out` ends up exactly `count` bytes long: cut, or padded with NULs, then
// overwritten unit by unit.
void NarrowText(const char16_t* text, uint32_t count, std::string& out);

}  // namespace game
