#include "game/engine/core/random.h"

#include <gtest/gtest.h>

namespace game {

namespace {

TEST(RandomTest, FollowsTheGamesSequence) {
    Random random{0};
    EXPECT_EQ(random.Next(), 2531011u);
    EXPECT_EQ(random.Next(), 505908858u);
    EXPECT_EQ(random.Next(), 1391876949u);  // the seed's top bit is dropped
    EXPECT_EQ(random.seed, 0xD2F65B55u);

    Random from_one{1};
    EXPECT_EQ(from_one.Next(), 2745024u);
    EXPECT_EQ(from_one.seed, 1u * 214013u + 2531011u);
}

}  // namespace

}  // namespace game
