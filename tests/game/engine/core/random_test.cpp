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

// Each call advances the generator exactly once, whatever the range.
TEST(RandomTest, RangeDrawsFromTheInclusiveRange) {
    struct Case {
        int32_t low;
        int32_t high;
        int32_t expected;  // from seed 0, whose first draw is 2531011
    };
    const Case cases[] = {
        {7, 7, 7},           {0, -1, 0},  // the full range: the span wraps to 0, then 1
        {5, 2, 5 + 2531011},              // reversed: the span exceeds every draw
        {0, 1, 2531011 % 2}, {-10, 10, -10 + 2531011 % 21},
    };
    for (const Case& c : cases) {
        Random random{0};
        EXPECT_EQ(Random::Range(random, c.low, c.high), c.expected) << c.low << ".." << c.high;
        EXPECT_EQ(random.seed, 2531011u) << c.low << ".." << c.high;
    }
}

TEST(RandomTest, RangeRepeatsForOneSeed) {
    Random a{12345};
    Random b{12345};
    for (int i = 0; i < 16; ++i) {
        const int32_t value = Random::Range(a, -3, 40);
        EXPECT_EQ(value, Random::Range(b, -3, 40));
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 40);
    }
}

}  // namespace

}  // namespace game
