// StringInList4: the position of a name in the game's fixed list of four
// names (kNameList4), 4 when it is not there. An object class turns a
// property string into an index with it.
#pragma once

#include <cstdint>

namespace game {

// Byte-wise comparison; a null name is in no list.
uint32_t StringInList4(const char* name);

}  // namespace game
