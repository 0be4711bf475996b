#include "game/flow/pause_state.h"

#include "game/app/startup_settings.h"
#include "game/flow/flow_constants.h"

namespace game {

bool PauseState::Init(const StartupSettings& settings) {
    language = settings.language;
    rendererOption = settings.rendererOption;
    loaded = 1;
    return true;
}

int32_t PauseState::Update() { return kPauseStepResult; }

void PauseState::SetPaused(bool value) {
    const uint8_t byte = value ? 1 : 0;
    if (paused == byte) return;
    paused = byte;
    drawWhilePaused = byte;
}

}  // namespace game
