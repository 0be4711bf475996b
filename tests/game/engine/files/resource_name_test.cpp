#include "game/engine/files/resource_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace game {

namespace {

TEST(ResourceNameTest, NormalisesCaseAndSeparators) {
    const std::string mixed = "Data\\Sprites/Hero_01.PNG";
    std::string out = "previous contents that are longer";
    NormalizeResourceName(mixed, out);
    EXPECT_EQ(out, "data/sprites/hero_01.png");

    char copy[64];
    EXPECT_STREQ(NormalizeResourceNameCopy(mixed.c_str(), copy, sizeof(copy)),
                 "data/sprites/hero_01.png");
    EXPECT_STREQ(NormalizeResourceNameCopy(mixed.c_str(), copy, -1), "data/sprites/hero_01.png");
    EXPECT_STREQ(NormalizeResourceNameCopy(mixed.c_str(), copy, 10), "data/spri");
    EXPECT_STREQ(NormalizeResourceNameCopy(nullptr, copy, 10), "");
    std::memset(copy, 'k', sizeof(copy));
    NormalizeResourceNameCopy(mixed.c_str(), copy, 0);
    EXPECT_EQ(copy[0], 'k');

    char path[] = "Data\\Sprites/Hero_01.PNG";
    NormalizePlatformPath(path, 10);
    EXPECT_STREQ(path, "data\\spri");
    EXPECT_EQ(std::string(path + 10), "es/Hero_01.PNG");  // past the terminator: as it was
    char whole[] = "Data\\Sprites/Hero_01.PNG";
    NormalizePlatformPath(whole, -1);
    EXPECT_STREQ(whole, "data\\sprites\\hero_01.png");

    std::string high = "\xC4Z\x80";
    NormalizeResourceName(high, out);
    EXPECT_EQ(out, "\xC4z\x80");
}

}  // namespace

}  // namespace game
