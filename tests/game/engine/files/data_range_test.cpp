#include "game/engine/files/data_range.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace game {

namespace {

TEST(DataRangeTest, ReadCopiesOnlyWhatIsLeft) {
    std::array<uint8_t, 10> bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    DataRange range;
    ASSERT_TRUE(range.Init(bytes.data(), bytes.size()));
    ASSERT_TRUE(range.Seek(DataRange::kBegin, 7));
    std::array<uint8_t, 8> out{};
    uint32_t copied = 99;
    EXPECT_FALSE(range.Read(out.data(), 8, &copied));
    EXPECT_EQ(copied, 3u);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[2], 9);
    EXPECT_EQ(range.Tell(), range.end());
    EXPECT_TRUE(range.Read(out.data(), 0));

    DataRange empty;
    EXPECT_FALSE(empty.Init(bytes.data(), 0));
    EXPECT_FALSE(empty.Init(nullptr, 4));
    EXPECT_FALSE(empty.valid());
    EXPECT_EQ(empty.begin(), nullptr);
}

TEST(DataRangeTest, SeekAndAlignStayInsideTheRange) {
    std::array<uint8_t, 64> bytes{};
    struct Case {
        uint32_t start;  // cursor before the move
        uint32_t origin;
        int32_t offset;
        bool ok;
        uint32_t after;  // cursor after it
    };
    const Case cases[] = {
        {0, DataRange::kEnd, 8, true, 56},
        {0, DataRange::kEnd, -1, false, 0},
        {0, DataRange::kBegin, 64, true, 64},
        {0, DataRange::kBegin, 65, false, 0},
        {0, DataRange::kBegin, -1, false, 0},
        {10, DataRange::kCursor, -10, true, 0},
        {10, DataRange::kCursor, -11, false, 10},
        {10, DataRange::kCursor, 54, true, 64},
        {10, 3, 0, false, 10},
    };
    for (const Case& c : cases) {
        DataRange range;
        range.Init(bytes.data(), bytes.size());
        range.Seek(DataRange::kBegin, static_cast<int32_t>(c.start));
        EXPECT_EQ(range.Seek(c.origin, c.offset), c.ok) << c.origin << " " << c.offset;
        EXPECT_EQ(range.Tell() - range.begin(), c.after) << c.origin << " " << c.offset;
    }

    DataRange range;
    range.Init(bytes.data(), 64);
    range.Seek(DataRange::kBegin, 33);
    EXPECT_TRUE(range.Align32());
    EXPECT_EQ(range.Tell() - range.begin(), 64);
    EXPECT_TRUE(range.Align32());  // already aligned
    range.Init(bytes.data(), 63);
    range.Seek(DataRange::kBegin, 33);
    EXPECT_FALSE(range.Align32());
    EXPECT_EQ(range.Tell() - range.begin(), 33);
}

}  // namespace

}  // namespace game
