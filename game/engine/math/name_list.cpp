#include "game/engine/math/name_list.h"

#include <cstring>

#include "game/engine/math/math_constants.h"

namespace game {

uint32_t StringInList4(const char* name) {
    if (name == nullptr) return kNameList4Size;
    for (uint32_t i = 0; i < kNameList4Size; ++i) {
        if (std::strcmp(name, kNameList4[i]) == 0) return i;
    }
    return kNameList4Size;
}

}  // namespace game
