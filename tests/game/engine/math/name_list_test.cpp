#include "game/engine/math/name_list.h"

#include <gtest/gtest.h>

#include "game/engine/math/math_constants.h"

namespace game {
namespace {

TEST(StringInList4Test, PositionOrFour) {
    for (uint32_t i = 0; i < kNameList4Size; ++i) {
        EXPECT_EQ(StringInList4(kNameList4[i]), i) << kNameList4[i];
    }
    for (const char* absent : {"Left", "lef", "lefts", "", "middle"}) {
        EXPECT_EQ(StringInList4(absent), 4u) << '"' << absent << '"';
    }
    EXPECT_EQ(StringInList4(nullptr), 4u);
}

}  // namespace
}  // namespace game
