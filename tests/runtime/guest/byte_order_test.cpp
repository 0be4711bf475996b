#include "runtime/guest/byte_order.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace kiv::guest {
namespace {

// High bits set in every byte: a read that widens through a signed int or
// shifts a byte into the sign bit shows here.
constexpr std::array<uint8_t, 4> kBytes = {0xF1, 0x82, 0xA3, 0xC4};

TEST(ByteOrderTest, ReadsEachWidthInEachOrder) {
    struct Case {
        std::string name;
        uint32_t read;
        uint32_t expected;
    };
    const Case cases[] = {
        {"BE16", ReadBE16(kBytes.data()), 0xF182},
        {"BE24", ReadBE24(kBytes.data()), 0xF182A3},
        {"BE32", ReadBE32(kBytes.data()), 0xF182A3C4},
        {"LE16", ReadLE16(kBytes.data()), 0x82F1},
        {"LE24", ReadLE24(kBytes.data()), 0xA382F1},
        {"LE32", ReadLE32(kBytes.data()), 0xC4A382F1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read, c.expected) << c.name;
}

TEST(ByteOrderTest, WritesAreTheReadsInverse) {
    std::array<uint8_t, 6> out{};
    WriteBE32(out.data() + 1, 0xF182A3C4);
    EXPECT_EQ(out, (std::array<uint8_t, 6>{0, 0xF1, 0x82, 0xA3, 0xC4, 0}));
    WriteLE32(out.data() + 1, 0xF182A3C4);
    EXPECT_EQ(out, (std::array<uint8_t, 6>{0, 0xC4, 0xA3, 0x82, 0xF1, 0}));
    WriteBE16(out.data(), 0xBEEF);
    EXPECT_EQ(ReadBE16(out.data()), 0xBEEF);
    static_assert(ReadBE32(kBytes.data()) == 0xF182A3C4, "reads work in constant expressions");
}

TEST(ByteViewTest, HasNeverWrapsAroundAndReadsBigEndian) {
    const ByteView view(kBytes);
    EXPECT_TRUE(view.Has(0, 4));
    EXPECT_TRUE(view.Has(4, 0));
    EXPECT_FALSE(view.Has(1, 4));
    EXPECT_FALSE(view.Has(5, 0));
    EXPECT_FALSE(view.Has(2, UINT64_MAX));
    EXPECT_FALSE(view.Has(UINT64_MAX, 2));
    EXPECT_EQ(view.U8(3), 0xC4);
    EXPECT_EQ(view.BE16(2), 0xA3C4);
    EXPECT_EQ(view.BE32(0), 0xF182A3C4u);
}

}  // namespace
}  // namespace kiv::guest
