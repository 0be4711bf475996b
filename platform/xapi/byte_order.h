// The game's face of the runtime's byte-order reads: the console's files are
// big-endian, and the game's own readers (archives, resource blobs, text) take
// their fixed-width fields through these, never through a cast of the bytes.
#pragma once

#include "runtime/guest/byte_order.h"

namespace xapi {

using kiv::guest::ReadBE32;
using kiv::guest::ReadLE16;
using kiv::guest::ReadLE24;
using kiv::guest::ReadLE32;
using kiv::guest::WriteLE32;

}  // namespace xapi
