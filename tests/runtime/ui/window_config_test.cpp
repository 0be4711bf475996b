#include "runtime/ui/window_config.h"

#include <gtest/gtest.h>

#include "runtime/cvar/cvar.h"

namespace kiv::ui {
namespace {

using Size = std::optional<std::pair<uint32_t, uint32_t>>;

TEST(WindowConfigTest, ResolutionText) {
    const std::pair<const char*, Size> cases[] = {
        {"1920x1080", std::make_pair(1920u, 1080u)},
        {"640X480", std::make_pair(640u, 480u)},
        {"16384x1", std::make_pair(16384u, 1u)},
        {"", std::nullopt},
        {"1920", std::nullopt},
        {"0x720", std::nullopt},
        {"1280x0", std::nullopt},
        {"16385x720", std::nullopt},
        {"-1280x720", std::nullopt},
        {"1280x720p", std::nullopt},
        {" 1280x720", std::nullopt},
        {"99999999999x1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseResolutionText(text), expected) << "text '" << text << "'";
    }
}

struct SizeCase {
    const char* resolution;
    const char* width;
    const char* height;
    std::pair<uint32_t, uint32_t> expected;
};

TEST(WindowConfigTest, ConfiguredSizePrefersAValidResolution) {
    const SizeCase cases[] = {
        {"", "1280", "720", {1280, 720}},
        {"1920x1080", "800", "600", {1920, 1080}},
        {"bogus", "800", "600", {800, 600}},
        {"", "0", "-5", {1280, 720}},  // unusable sizes fall back to the default
        {"", "20000", "600", {1280, 600}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(kiv::cvar::SetFlagByName("resolution", c.resolution));
        ASSERT_TRUE(kiv::cvar::SetFlagByName("window_width", c.width));
        ASSERT_TRUE(kiv::cvar::SetFlagByName("window_height", c.height));
        EXPECT_EQ(ConfiguredLogicalSize(), c.expected)
            << c.resolution << " / " << c.width << " x " << c.height;
    }
    kiv::cvar::SetFlagByName("resolution", "");
    kiv::cvar::SetFlagByName("window_width", "1280");
    kiv::cvar::SetFlagByName("window_height", "720");
}

}  // namespace
}  // namespace kiv::ui
