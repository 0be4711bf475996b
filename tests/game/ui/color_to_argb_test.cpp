#include "game/ui/color_to_argb.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
    const char* name;
    Vec4 color;  // r, g, b, a
    uint32_t expected;
};

TEST(ColorToArgbTest, ClampsTruncatesAndPacksAlphaRedGreenBlue) {
    const Case cases[] = {
        {"opaque white", {1, 1, 1, 1}, 0xFFFFFFFF},
        {"transparent black", {0, 0, 0, 0}, 0x00000000},
        {"byte order", {1, 0, 0, 0.5f}, 0x7FFF0000},
        {"each channel", {0.25f, 0.5f, 0.75f, 1}, 0xFF3F7FBF},
        {"truncated, not rounded", {0.999f, 0.003f, 0.5f, 0.0039f}, 0x00FE007F},
        {"below zero", {-0.5f, -kInf, -0.0f, -1}, 0x00000000},
        {"above one", {2, kInf, 1.0001f, 100}, 0xFFFFFFFF},
        {"not a number", {kNaN, 1, kNaN, kNaN}, 0x0000FF00},
        {"negative not a number", {-kNaN, -kNaN, -kNaN, 1}, 0xFF000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToArgb(c.color), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace game
