// The host's connection of the runtime's input system to the controller query.
// Apart from input_api.cpp: reading the input system needs the runtime's SDL
// input and window libraries, which the game and its tests do not link.
#include "platform/xapi/input/input_wiring.h"

namespace xapi {

void SetInputSystem(const kiv::input::InputSystem* input) {
    if (input == nullptr) {
        SetPadStateSource(nullptr);
        return;
    }
    SetPadStateSource([input](uint32_t user_index) { return input->GetState(user_index); });
}

}  // namespace xapi
