// The default code page's conversions: the fixed table, the default
// character, and the console's size and count conventions.
#include "platform/xapi/locale/text_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/xapi/locale/locale_constants.h"

namespace xapi {
namespace {

TEST(TextConversionTest, EveryByteRoundTrips) {
    for (int value = 1; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        char16_t unit = 0;
        ASSERT_EQ(MultiByteToWideChar(kCodePageDefault, 0, &byte, 1, &unit, 1), 1);
        char back = 0;
        int32_t used_default = -1;
        ASSERT_EQ(
            WideCharToMultiByte(kCodePageDefault, 0, &unit, 1, &back, 1, nullptr, &used_default),
            1);
        EXPECT_EQ(back, byte) << "byte " << value;
        EXPECT_EQ(used_default, 0);
    }
}

TEST(TextConversionTest, TableEntries) {
    const struct {
        uint8_t byte;
        char16_t unit;
    } cases[] = {{'A', u'A'},    {0x80, 0x20AC}, {0x92, 0x2019}, {0x9F, 0x0178},
                 {0x81, 0x0081}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    for (const auto& c : cases) {
        const char byte = static_cast<char>(c.byte);
        char16_t unit = 0;
        MultiByteToWideChar(kCodePageDefault, 0, &byte, 1, &unit, 1);
        EXPECT_EQ(unit, c.unit) << "byte " << int{c.byte};
    }
}

TEST(TextConversionTest, UnitsOutsideTheTableBecomeTheDefaultCharacter) {
    const char16_t text[] = {u'a', 0x65E5, 0x0080, u'b'};
    char out[4] = {};
    int32_t used_default = 0;
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, text, 4, out, 4, nullptr, &used_default), 4);
    EXPECT_EQ(std::string(out, 4), "a??b");
    EXPECT_EQ(used_default, 1);
    const char star = '*';
    WideCharToMultiByte(kCodePageDefault, 0, text, 4, out, 4, &star, nullptr);
    EXPECT_EQ(std::string(out, 4), "a**b");
}

TEST(TextConversionTest, CountsAndSizes) {
    const char16_t wide[] = u"abc";
    char narrow[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    // -1: through the terminator.
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, wide, -1, nullptr, 0, nullptr, nullptr), 4);
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, wide, -1, narrow, 8, nullptr, nullptr), 4);
    EXPECT_STREQ(narrow, "abc");
    // Too small, nowhere to write, zero or bad counts, other code pages.
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, wide, 3, narrow, 2, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, wide, 3, nullptr, 3, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, wide, 0, narrow, 8, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, wide, -2, narrow, 8, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(kCodePageDefault, 0, nullptr, 3, narrow, 8, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(65001, 0, wide, 3, narrow, 8, nullptr, nullptr), 0);

    char16_t back[8] = {};
    EXPECT_EQ(MultiByteToWideChar(kCodePageDefault, 0, "hey", -1, nullptr, 0), 4);
    EXPECT_EQ(MultiByteToWideChar(kCodePageDefault, 0, "hey", -1, back, 8), 4);
    EXPECT_EQ(std::u16string(back), u"hey");
    EXPECT_EQ(MultiByteToWideChar(kCodePageDefault, 0, "hey", 3, back, 2), 0);
    EXPECT_EQ(MultiByteToWideChar(kCodePageDefault, 0, "hey", 0, back, 8), 0);
    EXPECT_EQ(MultiByteToWideChar(65001, 0, "hey", 3, back, 8), 0);
}

}  // namespace
}  // namespace xapi
