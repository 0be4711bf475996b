#include "runtime/core/guest_path.h"

#include <gtest/gtest.h>

namespace kiv {
namespace {

struct PathCase {
    const char* guest;
    const char* expected;  // relative to the root; null = refused
};

TEST(GuestPathTest, ResolvesTheGameDevicesAndRefusesEscapes) {
    const std::filesystem::path root = "/data/game";
    const PathCase cases[] = {
        {"game:\\default.xex", "default.xex"},
        {"d:\\default.xex", "default.xex"},
        {"GAME:\\media\\a.txt", "media/a.txt"},
        {"game:/media//./a.txt", "media/a.txt"},
        {"game:default.xex", "default.xex"},
        {"game:\\..\\secret", nullptr},
        {"game:\\media\\..\\..\\secret", nullptr},
        {"d:\\a\\..", nullptr},
        {"game:\\", nullptr},
        {"game:", nullptr},
        {"hdd:\\default.xex", nullptr},
        {"default.xex", nullptr},
        {"", nullptr},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.guest);
        const std::optional<std::filesystem::path> resolved = ResolveGuestPath(root, c.guest);
        if (c.expected == nullptr) {
            EXPECT_FALSE(resolved.has_value());
        } else {
            ASSERT_TRUE(resolved.has_value());
            EXPECT_EQ(*resolved, root / c.expected);
        }
    }
}

TEST(GuestPathTest, RefusesAnEmbeddedNul) {
    using namespace std::string_view_literals;
    EXPECT_FALSE(ResolveGuestPath("/data/game", "game:\\a\0/../../x"sv).has_value());
}

}  // namespace
}  // namespace kiv
