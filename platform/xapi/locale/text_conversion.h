// The console's conversions between UTF-16 and its default single-byte code
// page (kCodePageDefault), a fixed table: Windows-1252. Every byte maps to
// exactly one UTF-16 unit and back; a unit outside the table becomes the
// default character ('?' unless the caller gives one). Other code pages are
// not supported (result 0).
//
// Sizes and results count units/bytes as the console's calls do: a count of
// -1 means "up to and including the terminating 0"; an output size of 0 asks
// for the length only. The result is the number written (or needed), 0 on
// failure (null input, a too small output, an unsupported code page).
#pragma once

#include <cstdint>

namespace xapi {

int32_t WideCharToMultiByte(uint32_t code_page, uint32_t flags, const char16_t* wide,
                            int32_t wide_count, char* multi_byte, int32_t multi_byte_size,
                            const char* default_char, int32_t* used_default_char);

int32_t MultiByteToWideChar(uint32_t code_page, uint32_t flags, const char* multi_byte,
                            int32_t multi_byte_count, char16_t* wide, int32_t wide_size);

}  // namespace xapi
