// The three number scans of document values, each reading the longest
// leading part of the text that is a number of its kind, the way the C
// library's scanf conversions %u, %d and %f read it, and giving 0 when no
// digit comes first. Unlike scanf they saturate instead of wrapping: an
// integer beyond its type gives the type's limit, a float beyond the float
// range the largest float of its sign (never infinity), one too small for it
// zero.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// An optional plus sign (the only sign of such text), then digits.
uint32_t ScanUnsigned(std::string_view text);
// An optional sign, then digits.
int32_t ScanSigned(std::string_view text);
// An optional sign, digits with an optional point (at least one digit), then
// an optional exponent (e or E, an optional sign and at least one digit).
float ScanFloat(std::string_view text);

}  // namespace game
