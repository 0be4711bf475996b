#include "host/parse_flag_int.h"

#include <gtest/gtest.h>

namespace wobblecrest {
namespace {

struct Case {
    const char* text;
    bool hex_by_default;
    int32_t expected;
};

TEST(ParseFlagIntTest, Cases) {
    const Case cases[] = {
        {"12", false, 12},
        {"-3", false, -3},
        {"0x1F", false, 31},
        {"1Fh", false, 31},
        {"1fh", false, 31},
        {"--5", false, 5},
        {"12abc", false, 12},
        {"h", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"2147483647", false, 2147483647},
        {"2147483648", false, 0},
        {"-2147483648", false, 0},  // after the minus the rest must fit in 31 bits
        {"-2147483647", false, -2147483647},
        // The lowest value read after a doubled minus cannot be negated: out of range.
        {"--2147483648", false, 0},
        {"0x-5", false, -5},
        {"-0x10", false, -16},
        {"10", true, 16},
        {"ff", true, 255},
        {"7FFFFFFF", true, 2147483647},
        {"80000000", true, 0},
        {"+5", false, 0},
        {" 5", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseFlagInt(c.text, c.hex_by_default), c.expected)
            << "text '" << c.text << "' hex default " << c.hex_by_default;
    }
}

}  // namespace
}  // namespace wobblecrest
