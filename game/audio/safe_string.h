// SafeStrCopy and SafeStrCat: copy and append zero-terminated byte strings
// into a buffer of `size` bytes (the terminator included) without writing
// past it. The result is always terminated when there is room for anything.
// A size of 0 or less means no room: nothing is written. A null source
// leaves the empty string in dst.
#pragma once

#include <cstdint>

namespace game {

// Copies src into dst; the bytes after it up to size are zero, as strncpy
// leaves them, and at most size − 1 characters remain. Returns dst.
char* SafeStrCopy(char* dst, const char* src, int32_t size);
// Appends src to the string in dst. When dst holds size − 1 characters or
// more (or no terminator within size), nothing of src is appended and dst is
// terminated within size. Returns dst.
char* SafeStrCat(char* dst, const char* src, int32_t size);

}  // namespace game
