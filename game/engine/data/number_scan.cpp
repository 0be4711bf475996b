#include "game/engine/data/number_scan.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional sign at position; true when it was a minus.
bool ReadSign(std::string_view text, std::size_t& position) {
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        return text[position++] == '-';
    }
    return false;
}

// The magnitude of the digits at the start of text, saturated to UINT64_MAX;
// false when no digit comes first.
bool ScanMagnitude(std::string_view text, uint64_t& magnitude) {
    magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (end == text.data()) return false;
    if (error == std::errc::result_out_of_range) magnitude = std::numeric_limits<uint64_t>::max();
    return true;
}

}  // namespace

uint32_t ScanUnsigned(std::string_view text) {
    // Document text of this kind holds only digits and plus signs.
    const std::size_t position = !text.empty() && text[0] == '+' ? 1 : 0;
    uint64_t magnitude = 0;
    if (!ScanMagnitude(text.substr(position), magnitude)) return 0;
    return magnitude > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(magnitude);
}

int32_t ScanSigned(std::string_view text) {
    std::size_t position = 0;
    const bool negative = ReadSign(text, position);
    uint64_t magnitude = 0;
    if (!ScanMagnitude(text.substr(position), magnitude)) return 0;
    if (negative) {
        return magnitude >= uint64_t{1} << 31 ? INT32_MIN : -static_cast<int32_t>(magnitude);
    }
    return magnitude >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
}

float ScanFloat(std::string_view text) {
    std::size_t position = 0;
    const bool negative = ReadSign(text, position);
    const std::size_t mantissa = position;
    std::size_t digits = 0;
    // Where the first significant digit stands relative to the point: the
    // number's decimal order before the exponent.
    int64_t order = 0;
    bool significant = false;
    bool point = false;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) break;
        ++digits;
        if (!significant && c != '0') significant = true;
        if (!point && significant) ++order;
        if (point && !significant) --order;
    }
    if (digits == 0) return 0.0f;
    std::size_t end = position;
    int64_t exponent = 0;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        std::size_t after = position + 1;
        const bool exponent_negative = ReadSign(text, after);
        std::size_t exponent_end = after;
        while (exponent_end < text.size() && IsDigit(text[exponent_end])) ++exponent_end;
        // An exponent without digits is not part of the number.
        if (exponent_end > after) {
            end = exponent_end;
            uint64_t magnitude = 0;
            ScanMagnitude(text.substr(after, exponent_end - after), magnitude);
            // It only has to tell a huge number from a tiny one.
            const int64_t bounded =
                magnitude > INT32_MAX ? INT32_MAX : static_cast<int64_t>(magnitude);
            exponent = exponent_negative ? -bounded : bounded;
        }
    }
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(text.data() + mantissa, text.data() + end, value,
                                               std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = significant && order + exponent > 0 ? FLT_MAX : 0.0f;
    }
    return negative ? -value : value;
}

}  // namespace game
