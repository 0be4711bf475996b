// Placeholder, replaced by issue 16 (draw list, fonts, text and the game's frame drawing).
//
// StringTable: stands in for the game's text table until the draw-list and text work builds it. It
// holds no texts and learns the data paths of the region and language without using them.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class StringTable : public GameAllocated {
public:
    static StringTable* Get();
    // Destroys an old table and makes a new one; true even when none was made.
    static bool Create();
    static void Destroy();
};

void RegisterDataPaths(StringTable* table, int32_t region_class, int32_t language);

}  // namespace game
