#include "host/parse_flag_int.h"

#include <charconv>
#include <limits>

namespace wobblecrest {

int32_t ParseFlagInt(std::string_view text, bool hex_by_default) {
    bool negate = false;
    if (text.starts_with('-')) {
        negate = true;
        text.remove_prefix(1);
    }
    bool hex = hex_by_default;
    if (text.starts_with("0x")) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.ends_with('h')) {
        hex = true;
        text.remove_suffix(1);
    }
    int32_t value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
    if (error != std::errc()) return 0;
    if (!negate) return value;
    // "--2147483648" reads the lowest value after the first minus; its negation
    // does not fit either, so it counts as out of range.
    if (value == std::numeric_limits<int32_t>::min()) return 0;
    return -value;
}

}  // namespace wobblecrest
