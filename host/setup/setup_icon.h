// The program's icon, drawn at start-up: a rounded blue tile with a white
// wave crest and a small sun. 256 x 256 RGBA, rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace wobblecrest {

std::vector<uint8_t> MakeProgramIcon();

}  // namespace wobblecrest
