// Placeholder, replaced by issue 16 (draw list, fonts, text and the game's frame drawing).
#include "game/render/screen_effect_placeholder.h"

#include <cmath>

#include "game/render/render_constants.h"

namespace game {

void ScreenEffect::Advance(float seconds) {
    const float p = std::fma(seconds, kScreenEffectScrollSpeed, phase);
    // A step that is not a number keeps the phase it had.
    if (!std::isfinite(p)) return;
    phase = p - std::floor(p);
    // A tiny negative p rounds its fraction up to 1.0, outside the range.
    if (phase >= 1.0f) phase = 0.0f;
}

}  // namespace game
