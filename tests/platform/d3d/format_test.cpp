#include "platform/d3d/format.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d/d3d_constants.h"

namespace d3d {
namespace {

// Both variants of every format: the tiled codes are taken as linear.
TEST(FormatTest, TiledCodeAndItsLinearTwinDescribeAndYieldTheSameTexels) {
    const uint32_t codes[] = {kFormatL8,       kFormatA8L8,     kFormatL16,      kFormatD24S8,
                              kFormatA8R8G8B8, kFormatA8B8G8R8, kFormatX8R8G8B8, kFormatX8B8G8R8,
                              kFormatDXT1,     kFormatDXT3,     kFormatDXT5};
    constexpr uint32_t kWidth = 8;
    constexpr uint32_t kHeight = 4;
    std::vector<uint8_t> texels(kWidth * kHeight * 4);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(i);

    for (uint32_t code : codes) {
        SCOPED_TRACE(code);
        const uint32_t tiled = code | kFormatTiledBit;
        const uint32_t linear = LinearFormat(code);
        ASSERT_NE(tiled, linear);
        const auto tiled_info = DescribeFormat(tiled);
        const auto linear_info = DescribeFormat(linear);
        ASSERT_TRUE(tiled_info && linear_info);
        EXPECT_EQ(tiled_info->kind, linear_info->kind);
        EXPECT_EQ(tiled_info->bytes_per_element, linear_info->bytes_per_element);
        EXPECT_EQ(LevelSize(tiled, kWidth, kHeight), LevelSize(linear, kWidth, kHeight));

        const auto from_tiled = LinearLevelTexels(tiled, texels.data(), kWidth, kHeight);
        const auto from_linear = LinearLevelTexels(linear, texels.data(), kWidth, kHeight);
        EXPECT_EQ(from_tiled.data(), from_linear.data());
        EXPECT_EQ(from_tiled.size(), LevelSize(linear, kWidth, kHeight));
        EXPECT_EQ(from_tiled.size(), from_linear.size());
    }
}

TEST(FormatTest, UnknownFormatOrNoTexelsGiveNoTexels) {
    const uint8_t texel = 0;
    EXPECT_FALSE(DescribeFormat(0x12345678));
    EXPECT_TRUE(LinearLevelTexels(0x12345678, &texel, 1, 1).empty());
    EXPECT_TRUE(LinearLevelTexels(kFormatA8R8G8B8, nullptr, 1, 1).empty());
}

}  // namespace
}  // namespace d3d
