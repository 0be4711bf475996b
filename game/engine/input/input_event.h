// One input event as the InputManager hands it to its listeners: a type (the
// shared numbering in input_constants.h), a value (a button index for the
// button events, else 0) and the controller port it came from.
#pragma once

#include <cstdint>

namespace game {

struct InputEvent {
    uint32_t type = 0;
    uint32_t value = 0;
    uint32_t pad = 0;

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace game
