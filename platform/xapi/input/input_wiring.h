// Host side of the controller query: the host registers the runtime's input
// system once it has it (before the game thread starts) and clears it
// (nullptr) after the game thread has ended and before the input system goes
// away. The game never includes this header.
#pragma once

namespace kiv::input {
class InputSystem;
}

namespace xapi {

void SetInputSystem(const kiv::input::InputSystem* input);

}  // namespace xapi
