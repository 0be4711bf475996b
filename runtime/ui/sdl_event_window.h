// Which window an SDL event belongs to, for the handlers that filter the
// context's event stream by window.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace kiv::ui {

// The SDL window id the event names; 0 for events of no window.
uint32_t EventWindowId(const SDL_Event& event);

}  // namespace kiv::ui
