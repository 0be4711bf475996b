// Integer flag text as the program accepts it: an optional leading "-", then a
// number in base 10 or 16 ("0x" prefix or "h" suffix select base 16). Bad text
// gives 0; it never fails.
#pragma once

#include <cstdint>
#include <string_view>

namespace wobblecrest {

// `hex_by_default` parses text without a base marker in base 16.
int32_t ParseFlagInt(std::string_view text, bool hex_by_default);

}  // namespace wobblecrest
