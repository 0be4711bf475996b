// The interface of every receiver of InputManager events: widgets, screens,
// overlays, the developer menu and the application itself. Listeners are asked
// in registration order; returning true consumes the event, so later
// listeners do not see it. A listener unregisters itself before it dies.
#pragma once

#include "game/engine/input/input_event.h"

namespace game {

class InputListener {
public:
    virtual ~InputListener() = default;
    virtual bool HandleInput(const InputEvent& event) = 0;

protected:
    InputListener() = default;
    InputListener(const InputListener&) = default;
    InputListener& operator=(const InputListener&) = default;
};

}  // namespace game
