// Constants of the game's image for the debug log and the debug trees. The
// log writes nothing, so its texts are only carried along.
#pragma once

#include <cstdint>

namespace game {

inline constexpr const char* kDebugLogFormat = "%s\n";
inline constexpr const char* kDebugLogOpenLine1 = "Debug log opened";
inline constexpr const char* kDebugLogOpenLine2 = "Engine starting";
inline constexpr const char* kDebugLogCloseLine = "Debug log closed";

inline constexpr const char* kDebugTreeRootName = "root";
// A node's name holds at most this many characters plus its terminator.
inline constexpr uint32_t kDebugTreeNameSize = 128;

}  // namespace game
