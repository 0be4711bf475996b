// Constants of the resources parsed in place: their blob types and the sizes
// of their body records.
#pragma once

#include <cstdint>

namespace game {

// Blob type of attach-point tables.
inline constexpr uint32_t kAttachPointTableType = 9;

inline constexpr uint32_t kAttachPointNameSize = 64;
inline constexpr uint32_t kAttachPointEntrySize = 72;
inline constexpr uint32_t kAttachPointRecordSize = 20;

}  // namespace game
