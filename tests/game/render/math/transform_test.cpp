#include "game/render/math/transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/render/math/math_test_support.h"

namespace game {
namespace {

Quaternion Turn(float a, float b, float c) {
    Quaternion q;
    Quaternion::FromEuler(q, a, b, c);
    return q;
}

Vec3 Apply(const Transform& t, const Vec3& p) {
    Vec3 out;
    Transform::TransformPoint(out, t, p);
    return out;
}

TEST(TransformTest, TransformPointScalesThenRotatesThenTranslates) {
    const Transform t{{1, 0, 0}, {0, 0, 0, 1}, {2, 2, 2}};
    ExpectNear(Apply(t, {1, 1, 1}), {3, 2, 2});

    // A quarter turn about z after a scale along x only: the stretched x
    // becomes y before the translation.
    const Transform turned{{0, 0, 5}, Turn(0, 0, 1.5707964f), {3, 1, 1}};
    ExpectNear(Apply(turned, {1, 0, 0}), {0, 3, 5});

    Vec3 in_place{1, 1, 1};
    Transform::TransformPoint(in_place, t, in_place);
    EXPECT_EQ(in_place, Apply(t, {1, 1, 1}));
}

// Uniform scales: the inverse and the concatenation are exact.
const Transform kTransforms[] = {
    {{0, 0, 0}, {0, 0, 0, 1}, {1, 1, 1}},
    {{5, -6, 7}, Turn(0.3f, -1.1f, 2.0f), {2, 2, 2}},
    {{-1, 2, 0.5f}, Turn(-2.2f, 0.4f, 0.9f), {0.25f, 0.25f, 0.25f}},
};
const Vec3 kPoints[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 8}};

TEST(TransformTest, InverseUndoesTheTransform) {
    for (const Transform& t : kTransforms) {
        Transform inverse;
        EXPECT_EQ(&Transform::InverseOf(inverse, t), &inverse);
        for (const Vec3& p : kPoints) ExpectNear(Apply(inverse, Apply(t, p)), p, 1e-4f);

        Transform in_place = t;
        Transform::Invert(in_place);
        EXPECT_EQ(in_place, inverse);
    }
}

TEST(TransformTest, UnequalScalesInvertAxisByAxis) {
    Transform t{{2, 4, 8}, {0, 0, 0, 1}, {2, 4, 8}};
    Transform::Invert(t);
    EXPECT_EQ(t.scale, (Vec3{0.5f, 0.25f, 0.125f}));
    EXPECT_EQ(t.position, (Vec3{-1, -1, -1}));
}

TEST(TransformTest, ZeroScaleAxisStaysCollapsedAndFinite) {
    Transform t{{3, 4, 5}, Turn(0.5f, 0, 0), {0, 2, -0.0f}};
    Transform::Invert(t);
    EXPECT_EQ(t.scale.x, 0.0f);
    EXPECT_EQ(t.scale.y, 0.5f);
    EXPECT_EQ(t.scale.z, 0.0f);
    for (float v : {t.position.x, t.position.y, t.position.z, t.rotation.x, t.rotation.y,
                    t.rotation.z, t.rotation.w}) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(TransformTest, ConcatenateAppliesTheSecondFirstAlsoWhenWritingOverAnOperand) {
    for (const Transform& a : kTransforms) {
        for (const Transform& b : kTransforms) {
            Transform out;
            Transform::Concatenate(out, a, b);
            for (const Vec3& p : kPoints) ExpectNear(Apply(out, p), Apply(a, Apply(b, p)), 1e-4f);

            Transform over_a = a;
            Transform::Concatenate(over_a, over_a, b);
            EXPECT_EQ(over_a, out);
            Transform over_b = b;
            Transform::Concatenate(over_b, a, over_b);
            EXPECT_EQ(over_b, out);
        }
    }
}

}  // namespace
}  // namespace game
