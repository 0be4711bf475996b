#include "game/engine/data/number_scan.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace game {

namespace {

// Every text of up to five characters from the number alphabet reads as the
// C library's scanf reads it, wherever the number fits its type.
TEST(NumberScanTest, ReadsAsScanfDoesWithinRange) {
    constexpr char kAlphabet[] = "019+-.eE";
    constexpr size_t kLetters = sizeof(kAlphabet) - 1;
    std::string text;
    for (size_t length = 1; length <= 5; ++length) {
        size_t count = 1;
        for (size_t i = 0; i < length; ++i) count *= kLetters;
        for (size_t n = 0; n < count; ++n) {
            text.clear();
            for (size_t i = 0, rest = n; i < length; ++i, rest /= kLetters) {
                text += kAlphabet[rest % kLetters];
            }
            unsigned int as_unsigned = 0;
            int as_signed = 0;
            float as_float = 0.0f;
            std::sscanf(text.c_str(), "%u", &as_unsigned);
            std::sscanf(text.c_str(), "%d", &as_signed);
            std::sscanf(text.c_str(), "%f", &as_float);
            if (text.find('-') == std::string::npos) {
                ASSERT_EQ(ScanUnsigned(text), as_unsigned) << text;
            }
            ASSERT_EQ(ScanSigned(text), as_signed) << text;
            if (!std::isfinite(as_float)) continue;  // saturated instead, below
            const float ours = ScanFloat(text);
            ASSERT_EQ(std::memcmp(&ours, &as_float, sizeof(float)), 0) << text;
        }
    }
}

struct SaturationCase {
    const char* text;
    uint32_t as_unsigned;
    int32_t as_signed;
    float as_float;
};

// Where scanf wraps or gives infinity, the scans stop at the type's limits.
TEST(NumberScanTest, SaturatesBeyondTheTypes) {
    const SaturationCase cases[] = {
        {"4294967295", 4294967295u, INT32_MAX, 4294967295.0f},
        {"4294967296", 4294967295u, INT32_MAX, 4294967296.0f},
        {"+99999999999999999999999", 4294967295u, INT32_MAX, 1e23f},
        {"2147483648", 2147483648u, INT32_MAX, 2147483648.0f},
        {"-2147483648", 0, INT32_MIN, -2147483648.0f},
        {"-2147483649", 0, INT32_MIN, -2147483649.0f},
        {"1.0e39", 1, 1, FLT_MAX},
        {"-1.0e39", 0, -1, -FLT_MAX},
        {"1.0e99999999999", 1, 1, FLT_MAX},
        {"0.0001e-99999999999", 0, 0, 0.0f},
        {"1.0e-60", 1, 1, 0.0f},
        {"-1.0e-60", 0, -1, -0.0f},
        {"0.0e99", 0, 0, 0.0f},
    };
    for (const SaturationCase& c : cases) {
        if (c.text[0] != '-') {
            EXPECT_EQ(ScanUnsigned(c.text), c.as_unsigned) << c.text;
        }
        EXPECT_EQ(ScanSigned(c.text), c.as_signed) << c.text;
        const float ours = ScanFloat(c.text);
        EXPECT_EQ(std::memcmp(&ours, &c.as_float, sizeof(float)), 0) << c.text << " " << ours;
    }
}

}  // namespace

}  // namespace game
