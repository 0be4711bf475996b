#include "runtime/cvar/value_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace kiv::cvar {
namespace {

TEST(ValueText, BoolWords) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"true", true},
        {"1", true},
        {"yes", true},
        {"TRUE", true},
        {"Yes", true},
        {"false", false},
        {"0", false},
        {"no", false},
        {"NO", false},
        {"", std::nullopt},
        {"on", std::nullopt},
        {"2", std::nullopt},
        {" true", std::nullopt},
        {"true ", std::nullopt},
        {"yess", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseBoolText(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(ValueText, IntegersTakeTheWholeTextAndStayInRange) {
    struct Case {
        const char* text;
        std::optional<int32_t> as_int32;
        std::optional<uint32_t> as_uint32;
    };
    const Case cases[] = {
        {"0", 0, 0u},
        {"42", 42, 42u},
        {"-3", -3, std::nullopt},
        {"-0", 0, std::nullopt},
        {"2147483647", 2147483647, 2147483647u},
        {"2147483648", std::nullopt, 2147483648u},
        {"-2147483648", INT32_MIN, std::nullopt},
        {"4294967295", std::nullopt, 4294967295u},
        {"4294967296", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt32Text(c.text), c.as_int32) << "'" << c.text << "'";
        EXPECT_EQ(ParseUint32Text(c.text), c.as_uint32) << "'" << c.text << "'";
    }
}

TEST(ValueText, DoublesRoundTripAndRefuseNonNumbers) {
    for (double value : {0.0, 0.1, -2.5, 1e300, 1.0 / 3.0}) {
        EXPECT_EQ(ParseDoubleText(FormatDoubleText(value)), value) << value;
    }
    for (const char* text : {"", "nan", "inf", "-inf", "1.5x", "abc"}) {
        EXPECT_EQ(ParseDoubleText(text), std::nullopt) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace kiv::cvar
