// The demo executable image: this game's title id and the guest address of
// the start-up routine, which the program's function table maps to the
// game's native start-up. The image lies at the program's image base.
#pragma once

#include <cstdint>

#include "project/generated/default/image_constants.h"

namespace wobblecrest::tools {

inline constexpr uint32_t kDemoTitleId = 0x4E4C07B3;
// The program's entry point, so that the runtime starts the game's native start-up.
inline constexpr uint32_t kDemoEntryPoint = kEntryPoint;
inline constexpr uint32_t kDemoImageSize = 0x10000;
inline constexpr const char* kDemoBodyText = "Wobblecrest demo image: our own bytes, no game code.";

static_assert(kDemoImageSize <= kImageSize);

}  // namespace wobblecrest::tools
