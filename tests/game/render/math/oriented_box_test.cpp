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

namespace game {
namespace {

TEST(OrientedBoxTest, CornersInOrder) {
    OrientedBox box;
    OrientedBox::SetFromAxes(box, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 4});
    std::array<Vec3, 8> corners;
    OrientedBox::GetCorners(box, corners);
    const Vec3 expected[] = {{1, 2, 4},  {1, 2, -4},  {1, -2, 4},  {1, -2, -4},
                             {-1, 2, 4}, {-1, 2, -4}, {-1, -2, 4}, {-1, -2, -4}};
    for (size_t k = 0; k < corners.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(corners[k], expected[k]);
    }
}

TEST(OrientedBoxTest, AxisAlignedBoundsOfATurnedBox) {
    // A quarter turn about z swaps the x and y extents; the centre shifts both.
    OrientedBox box;
    OrientedBox::SetFromAxes(box, {10, 20, 30}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 2, 4});
    AxisBox bounds;
    OrientedBox::GetAxisAlignedBounds(box, bounds);
    EXPECT_EQ(bounds, (AxisBox{{8, 19, 26}, {12, 21, 34}}));
}

TEST(OrientedBoxTest, BoundingSphereThroughCornerZero) {
    struct Case {
        const char* name;
        Vec3 axisY;
        Vec3 axisZ;
        float radius;
    } const cases[] = {
        {"orthogonal", {0, 1, 0}, {0, 0, 1}, std::sqrt(3.0f)},
        {"two equal axes", {1, 0, 0}, {0, 0, 0}, 2.0f},
        {"opposite axes", {-1, 0, 0}, {0, 0, 0}, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OrientedBox box;
        OrientedBox::SetFromAxes(box, {1, 2, 3}, {1, 0, 0}, test.axisY, test.axisZ, {1, 1, 1});
        Sphere sphere;
        OrientedBox::GetBoundingSphere(box, sphere);
        EXPECT_EQ(sphere.centre, (Vec3{1, 2, 3}));
        EXPECT_NEAR(sphere.radius, test.radius, kMathTolerance);
    }
}

}  // namespace
}  // namespace game
