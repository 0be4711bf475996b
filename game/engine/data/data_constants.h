// Constants of the document format and of value conversion.
#pragma once

#include <cstdint>

namespace game {

// Added before truncating a float to an integer: halves round away from zero
// (GetInt) or up (GetUInt).
inline constexpr float kRoundingSingle = 0.5f;
inline constexpr double kRoundingDouble = 0.5;

// sscanf formats of the three number tags a document value can take.
inline constexpr const char* kScanUnsigned = "%u";  // tag 3
inline constexpr const char* kScanSigned = "%d";    // tag 6 (also how the UI prints integers)
inline constexpr const char* kScanFloat = "%f";     // tag 7

// Parse state buffers: a longer name, value or include name stops the parse.
inline constexpr uint32_t kTokenBufferSize = 2048;
inline constexpr uint32_t kDocumentNameSize = 256;
// Blocks open at once, and documents being included inside one another.
// Deeper text stops the parse there (so that neither the parse nor the
// release of the tree can run out of stack).
inline constexpr int32_t kMaxOpenBlocks = 256;
inline constexpr int32_t kMaxIncludeDepth = 16;

}  // namespace game
