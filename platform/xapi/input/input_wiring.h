// Host side of the controller query: the host registers the runtime's input
// system once it has it (before the game thread starts) and clears it
// (nullptr) after the game thread has ended and before the input system goes
// away. Tests register a source of their own instead. The game never
// includes this header.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/input/input_system.h"

namespace xapi {

// The state of a controller port; a state that is not connected means no
// controller answers there.
using PadStateSource = std::function<kiv::input::PadState(uint32_t user_index)>;

// Any thread; an empty source (the default) leaves every port unanswered.
void SetPadStateSource(PadStateSource source);
// The source over input->GetState; nullptr clears it.
void SetInputSystem(const kiv::input::InputSystem* input);

}  // namespace xapi
