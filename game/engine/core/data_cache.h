// The console's data-cache flush, which the game calls after it fills memory
// that another reader takes directly (a decompressed file buffer).
#pragma once

#include <cstdint>

namespace game {

// Makes writes to [start, start + size) visible to whoever reads the memory
// directly next. Devices here are other threads, so a release fence does it.
void FlushDataCacheRange(const void* start, uint32_t size);

}  // namespace game
