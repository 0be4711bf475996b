#include "game/render/math/oriented_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/game/render/math/math_test_support.h"

namespace game {
namespace {

TEST(OrientedBoxTest, SetTakesCentreExtentsAndTheRotationRows) {
    const float s = std::sin(std::numbers::pi_v<float> / 4);
    const float c = std::cos(std::numbers::pi_v<float> / 4);
    struct Case {
        const char* name;
        Quaternion rotation;
        Vec3 axisX;
        Vec3 axisY;
        Vec3 axisZ;
    } const cases[] = {
        {"identity", {0, 0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"quarter about z", {0, 0, s, c}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"not normalised", {1, 0, 0, 1}, {1, 0, 0}, {0, -1, 2}, {0, -2, -1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OrientedBox box;
        EXPECT_EQ(&OrientedBox::Set(box, {1, 2, 3}, test.rotation, {4, 5, 6}), &box);
        EXPECT_EQ(box.centre, (Vec3{1, 2, 3}));
        EXPECT_EQ(box.halfExtents, (Vec3{4, 5, 6}));
        ExpectNear(box.axisX, test.axisX);
        ExpectNear(box.axisY, test.axisY);
        ExpectNear(box.axisZ, test.axisZ);
    }
}

}  // namespace
}  // namespace game
