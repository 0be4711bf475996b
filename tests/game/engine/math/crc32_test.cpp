#include "game/engine/math/crc32.h"

#include <gtest/gtest.h>

#include <string_view>

namespace game {
namespace {

constexpr std::string_view kCheck = "123456789";

TEST(Crc32Test, StandardCheckValueFromAllOnesInverted) {
    const uint32_t crc = Crc32Update(kCheck.data(), kCheck.size(), 0xFFFFFFFF);
    EXPECT_EQ(~crc, 0xCBF43926u);
}

TEST(Crc32Test, RunsOnAcrossCallsAndEmptyKeepsTheValue) {
    EXPECT_EQ(Crc32Update(kCheck.data(), 0, 0x12345678), 0x12345678u);
    EXPECT_EQ(Crc32Update(nullptr, 0, 7), 7u);
    const uint32_t whole = Crc32Update(kCheck.data(), kCheck.size(), 0xFFFFFFFF);
    const uint32_t first = Crc32Update(kCheck.data(), 4, 0xFFFFFFFF);
    EXPECT_EQ(Crc32Update(kCheck.data() + 4, kCheck.size() - 4, first), whole);
}

}  // namespace
}  // namespace game
