#include "game/render/math/frustum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "game/render/math/math_constants.h"
#include "tests/game/render/math/math_test_support.h"

namespace game {
namespace {

constexpr float kThreeDecimals = 5e-4f;

void ExpectPlane(const Plane& actual, const Plane& expected, float tolerance = kThreeDecimals) {
    ExpectNear(actual.normal, expected.normal, tolerance);
    EXPECT_NEAR(actual.d, expected.d, tolerance);
}

Matrix4 Translation(float x, float y, float z) {
    Matrix4 m = Matrix4::Identity();
    m.at(3, 0) = x;
    m.at(3, 1) = y;
    m.at(3, 2) = z;
    return m;
}

TEST(FrustumTest, PerspectivePlanesInViewSpace) {
    Frustum frustum;
    Frustum::SetPerspective(frustum, Matrix4::Identity(), std::numbers::pi_v<float> / 3, 2.0f, 1.0f,
                            100.0f);
    ExpectPlane(frustum.planes[Frustum::kBottom], {{0, -0.866f, -0.5f}, 0});
    ExpectPlane(frustum.planes[Frustum::kTop], {{0, 0.866f, -0.5f}, 0});
    ExpectPlane(frustum.planes[Frustum::kLeft], {{-0.655f, 0, -0.756f}, 0});
    ExpectPlane(frustum.planes[Frustum::kRight], {{0.655f, 0, -0.756f}, 0});
    ExpectPlane(frustum.planes[Frustum::kNear], {{0, 0, -1}, -1});
    ExpectPlane(frustum.planes[Frustum::kFar], {{0, 0, 1}, 100});
}

TEST(FrustumTest, OrthographicPlanesOfHeightTen) {
    Frustum frustum;
    Frustum::SetOrthographic(frustum, Matrix4::Identity(), 10.0f, 2.0f, 1.0f, 100.0f);
    const Plane expected[] = {{{0, -1, 0}, 5}, {{0, 1, 0}, 5},   {{-1, 0, 0}, 10},
                              {{1, 0, 0}, 10}, {{0, 0, -1}, -1}, {{0, 0, 1}, 100}};
    for (int k = 0; k < Frustum::kPlaneCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(frustum.planes[static_cast<size_t>(k)], expected[k]);
    }
}

TEST(FrustumTest, BuildersCarryThePlanesIntoTheWorld) {
    // The view stands at z = 50 looking along +z: its near plane moves with it.
    Frustum frustum;
    Frustum::SetOrthographic(frustum, Translation(0, 0, 50), 10.0f, 2.0f, 1.0f, 100.0f);
    ExpectPlane(frustum.planes[Frustum::kNear], {{0, 0, -1}, -51});
    ExpectPlane(frustum.planes[Frustum::kFar], {{0, 0, 1}, 150});
    ExpectPlane(frustum.planes[Frustum::kTop], {{0, 1, 0}, 5});
}

TEST(PlaneTest, TransformByTranslationAndRotation) {
    Plane moved{{0, 0, 1}, 5};
    Plane::Transform(moved, Translation(10, 20, 30));
    ExpectPlane(moved, {{0, 0, 1}, 35}, kMathTolerance);

    Matrix4 turn = Translation(10, 20, 30);
    turn.at(0, 0) = 0;
    turn.at(0, 1) = 1;
    turn.at(1, 0) = -1;
    turn.at(1, 1) = 0;
    Plane turned{{1, 0, 0}, 2};
    Plane::Transform(turned, turn);
    ExpectPlane(turned, {{0, 1, 0}, 22}, kMathTolerance);
}

TEST(FrustumTest, ClassifyPlaneAgainstTheFarPlane) {
    const Plane far{{0, 0, 1}, 100};
    struct Case {
        float z;
        float margin;
        uint32_t expected;
    } const cases[] = {
        {99.0f, 0.0f, kPlaneCrossing}, {101.0f, 0.0f, kPlaneCrossing},
        {98.99f, 0.0f, kPlaneInside},  {101.5f, 0.0f, kPlaneOutside},
        {99.0f, 0.5f, kPlaneInside},   {101.5f, 0.5f, kPlaneCrossing},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "z " << test.z << " margin " << test.margin);
        EXPECT_EQ(Frustum::ClassifyPlane({{0, 0, test.z}, 1.0f}, far, test.margin), test.expected);
    }
}

TEST(FrustumTest, Classify) {
    Frustum frustum;
    Frustum::SetOrthographic(frustum, Matrix4::Identity(), 10.0f, 2.0f, 1.0f, 100.0f);
    // Half extents 10 × 5, depth 1..100.
    struct Case {
        const char* name;
        Sphere sphere;
        uint32_t expected;
    } const cases[] = {
        {"inside", {{0, 0, 50}, 1}, 0},
        {"crossing top and near", {{0, 5, 1}, 1}, 0x12},
        {"crossing bottom, outside right", {{20, -5, 50}, 1}, kFrustumOutside},
        {"beyond far", {{0, 0, 200}, 1}, kFrustumOutside},
        // Distance zero after the margin: touching counts as crossing.
        {"radius 0 on the pushed-out right plane", {{10 + kCullMargin, 0, 50}, 0}, 0x08},
        {"radius 0 just beyond it", {{10.5f, 0, 50}, 0}, kFrustumOutside},
        // The margin keeps a sphere crossing although its edge is just outside.
        {"edge within the margin", {{11 + kCullMargin / 2, 0, 50}, 1}, 0x08},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(frustum.Classify(test.sphere), test.expected);
    }
}

TEST(PlaneTest, IntersectSegment) {
    const Plane plane{{0, 0, 1}, 5};
    struct Case {
        const char* name;
        Vec3 a;
        Vec3 b;
        bool hits;
        float t;
        Vec3 point;
    } const cases[] = {
        {"forwards", {0, 0, 0}, {0, 0, 10}, true, 0.5f, {0, 0, 5}},
        {"backwards", {0, 0, 10}, {0, 0, 0}, true, 0.5f, {0, 0, 5}},
        {"parallel", {0, 0, 0}, {10, 0, 0}, false, 0, {}},
        {"ends far short", {0, 0, 0}, {0, 0, 4}, false, 0, {}},
        {"ends just short: the end", {0, 0, 0}, {0, 0, 4.998f}, true, 1.0f, {0, 0, 4.998f}},
        {"starts beyond", {0, 0, 6}, {0, 0, 10}, false, 0, {}},
        {"not finite", {0, 0, std::numeric_limits<float>::quiet_NaN()}, {0, 0, 10}, false, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        float t = -7.0f;
        Vec3 point{-7, -7, -7};
        EXPECT_EQ(Plane::IntersectSegment(plane, test.a, test.b, &point, &t), test.hits);
        if (test.hits) {
            EXPECT_NEAR(t, test.t, kMathTolerance);
            ExpectNear(point, test.point);
        } else {
            EXPECT_EQ(t, -7.0f);
            EXPECT_EQ(point, (Vec3{-7, -7, -7}));
        }
    }
    // Either out may be null.
    float t = 0;
    EXPECT_TRUE(Plane::IntersectSegment(plane, {0, 0, 0}, {0, 0, 10}, nullptr, &t));
    EXPECT_FLOAT_EQ(t, 0.5f);
    Vec3 point;
    EXPECT_TRUE(Plane::IntersectSegment(plane, {0, 0, 0}, {0, 0, 10}, &point, nullptr));
    EXPECT_EQ(point, (Vec3{0, 0, 5}));
}

}  // namespace
}  // namespace game
