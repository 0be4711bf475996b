#include "game/render/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/game/render/math/math_test_support.h"

namespace game {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const float kSin45 = std::sin(kPi / 4);
const float kCos45 = std::cos(kPi / 4);

// A turn by `angle` radians about one unit axis.
Quaternion AxisTurn(const Vec3& axis, float angle) {
    const float s = std::sin(angle / 2);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2)};
}

struct RotateCase {
    const char* name;
    Quaternion q;
    Vec3 v;
    Vec3 expected;
};

TEST(QuaternionTest, RotateTurnsVectorsAndMayWriteOverItsInput) {
    const RotateCase cases[] = {
        {"identity", {0, 0, 0, 1}, {1.5f, -2.0f, 3.0f}, {1.5f, -2.0f, 3.0f}},
        {"quarter about z", {0, 0, kSin45, kCos45}, {1, 0, 0}, {0, 1, 0}},
        {"quarter about y", AxisTurn({0, 1, 0}, kPi / 2), {0, 0, 1}, {1, 0, 0}},
        {"half about x", AxisTurn({1, 0, 0}, kPi), {0, 2, 3}, {0, -2, -3}},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 out;
        Quaternion::Rotate(out, c.q, c.v);
        ExpectNear(out, c.expected);
        Vec3 in_place = c.v;
        Quaternion::Rotate(in_place, c.q, in_place);
        EXPECT_EQ(in_place, out);
    }
}

TEST(QuaternionTest, MultiplyAppliesTheRightOperandFirst) {
    const Quaternion about_z = AxisTurn({0, 0, 1}, kPi / 2);
    const Quaternion about_x = AxisTurn({1, 0, 0}, kPi / 2);
    Vec3 out;
    // x then z: y goes to z (by x), z stays (by z).
    Quaternion::Rotate(out, Quaternion::Multiply(about_z, about_x), {0, 1, 0});
    ExpectNear(out, {0, 0, 1});
    // z then x: y goes to -x (by z), -x stays (by x).
    Quaternion::Rotate(out, Quaternion::Multiply(about_x, about_z), {0, 1, 0});
    ExpectNear(out, {-1, 0, 0});
}

struct EulerCase {
    const char* name;
    float a;
    float b;
    float c;
};

TEST(QuaternionTest, FromEulerTurnsAboutYThenXThenZ) {
    // The half factor makes the arguments radians.
    const EulerCase cases[] = {
        {"zero", 0, 0, 0},
        {"y only", kPi / 3, 0, 0},
        {"x only", 0, -kPi / 5, 0},
        {"z only", 0, 0, 2.5f},
        {"all three", 0.7f, -1.2f, 2.1f},
        {"beyond a turn", 7.0f, 4.0f, -9.0f},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion q;
        Quaternion::FromEuler(q, c.a, c.b, c.c);
        const Quaternion expected = Quaternion::Multiply(
            AxisTurn({0, 0, 1}, c.c),
            Quaternion::Multiply(AxisTurn({1, 0, 0}, c.b), AxisTurn({0, 1, 0}, c.a)));
        ExpectNear(q, expected);
    }
    Quaternion identity;
    Quaternion::FromEuler(identity, 0, 0, 0);
    EXPECT_EQ(identity, (Quaternion{0, 0, 0, 1}));
}

TEST(QuaternionTest, RotationMatrixRowsAreTheTurnedUnitVectors) {
    const Quaternion turns[] = {
        {0, 0, 0, 1},
        {0, 0, kSin45, kCos45},
        AxisTurn({0.48f, 0.6f, 0.64f}, 1.3f),
    };
    for (const Quaternion& q : turns) {
        float m[9];
        Quaternion::ToRotationMatrix(q, m);
        const Vec3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int row = 0; row < 3; ++row) {
            Vec3 turned;
            Quaternion::Rotate(turned, q, units[row]);
            ExpectNear({m[row * 3], m[row * 3 + 1], m[row * 3 + 2]}, turned);
        }
    }
}

TEST(QuaternionTest, RotationMatrixOfANonUnitQuaternionIsNotNormalised) {
    float m[9];
    Quaternion::ToRotationMatrix({1, 0, 0, 1}, m);
    const float expected[9] = {1, 0, 0, 0, -1, 2, 0, -2, -1};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(m[i], expected[i]) << "element " << i;
}

TEST(QuaternionTest, MatrixRotationFillsOnlyTheUpperLeftThreeByThree) {
    const float s = std::sqrt(0.5f);
    Matrix4 m;
    m.m.fill(9.0f);
    Quaternion::ToMatrixRotation({0, 0, s, s}, m);
    const float want[16] = {0, 1, 0, 9, -1, 0, 0, 9, 0, 0, 1, 9, 9, 9, 9, 9};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], want[i], 1e-6f) << "element " << i;
    Quaternion::ToMatrixRotation({0, 0, 0, 1}, m);
    EXPECT_EQ(m.at(0, 0), 1.0f);
    EXPECT_EQ(m.at(1, 1), 1.0f);
    EXPECT_EQ(m.at(0, 1), 0.0f);
}

}  // namespace
}  // namespace game
