#include "platform/d3d/dxt.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d/d3d_constants.h"

namespace d3d {
namespace {

// Colour block: endpoints red (0xF800) and blue (0x001F); texel i uses index i % 4.
constexpr uint8_t kColourRedBlue[8] = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4};

TEST(DxtTest, Dxt1FourColourBlockInterpolatesEndpoints) {
    std::vector<uint32_t> argb(16);
    ASSERT_TRUE(DecompressBlocks(kFormatDXT1, kColourRedBlue, 4, 4, argb));
    // Index pattern 0xE4 = 0,1,2,3 per row.
    EXPECT_EQ(argb[0], 0xFFFF0000u);
    EXPECT_EQ(argb[1], 0xFF0000FFu);
    EXPECT_EQ(argb[2], 0xFFAA0055u);  // two thirds red, one third blue
    EXPECT_EQ(argb[3], 0xFF5500AAu);
    EXPECT_EQ(argb[15], 0xFF5500AAu);
}

TEST(DxtTest, Dxt1ThreeColourBlockHasTransparentBlack) {
    // Endpoints swapped (first not greater): index 2 = midpoint, 3 = transparent.
    const uint8_t block[8] = {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4};
    std::vector<uint32_t> argb(16);
    ASSERT_TRUE(DecompressBlocks(kFormatDXT1, block, 4, 4, argb));
    EXPECT_EQ(argb[2], 0xFF7F007Fu);
    EXPECT_EQ(argb[3], 0x00000000u);
}

TEST(DxtTest, Dxt3AndDxt5CarryAlpha) {
    uint8_t dxt3[16] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    std::copy(std::begin(kColourRedBlue), std::end(kColourRedBlue), dxt3 + 8);
    std::vector<uint32_t> argb(16);
    ASSERT_TRUE(DecompressBlocks(kFormatDXT3, dxt3, 4, 4, argb));
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(argb[i] >> 24, i * 17) << i;

    // Alpha endpoints 255 and 0, eight-step mode; texel 0 index 0, texel 1 index 1,
    // texel 2 index 2 = (6 * 255 + 0) / 7.
    uint8_t dxt5[16] = {255, 0, 0x88, 0x00, 0x00, 0x00, 0x00, 0x00};
    std::copy(std::begin(kColourRedBlue), std::end(kColourRedBlue), dxt5 + 8);
    ASSERT_TRUE(DecompressBlocks(kFormatDXT5, dxt5, 4, 4, argb));
    EXPECT_EQ(argb[0] >> 24, 255u);
    EXPECT_EQ(argb[1] >> 24, 0u);
    EXPECT_EQ(argb[2] >> 24, 218u);
    EXPECT_EQ(argb[1] & 0xFFFFFF, 0x0000FFu);  // colour part never uses three-colour mode
}

TEST(DxtTest, PartialBlocksClipAndShortInputIsRefused) {
    std::vector<uint8_t> blocks(2 * 8);  // 6x3 texels -> two blocks
    std::copy(std::begin(kColourRedBlue), std::end(kColourRedBlue), blocks.begin() + 8);
    std::vector<uint32_t> argb(6 * 3, 0xDEADBEEF);
    ASSERT_TRUE(DecompressBlocks(kFormatDXT1, blocks, 6, 3, argb));
    EXPECT_EQ(argb[4], 0xFFFF0000u);  // first texel of the second block
    EXPECT_EQ(argb[5], 0xFF0000FFu);

    EXPECT_FALSE(DecompressBlocks(kFormatDXT1, std::span(blocks).first(15), 6, 3, argb));
    EXPECT_FALSE(DecompressBlocks(kFormatDXT1, blocks, 6, 3, std::span(argb).first(17)));
    EXPECT_FALSE(DecompressBlocks(kFormatA8R8G8B8, blocks, 2, 2, argb));
}

}  // namespace
}  // namespace d3d
