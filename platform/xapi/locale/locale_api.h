// The console's language and game region, from the `console_language` and
// `game_region` flags.
#pragma once

#include <cstdint>

namespace xapi {

// The console language, 1..12 (1 English, 2 Japanese, 3 German, 4 French,
// 5 Spanish, 6 Italian, 7 Korean, ...). A flag value outside 1..12 counts as
// not set: the language then follows the game region (Japanese for the
// Japanese region, else English).
uint32_t XGetLanguage();

// The game region code (kGameRegion*; any 16-bit value the flag gives).
uint32_t XGetGameRegion();

}  // namespace xapi
