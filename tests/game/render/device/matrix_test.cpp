#include "game/render/device/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

Matrix4 ScaleTranslate(float sx, float sy, float sz, float tx, float ty, float tz) {
    return Matrix4{{sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, tx, ty, tz, 1}};
}

Matrix4 RotationZ(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return Matrix4{{c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

void ExpectNear(const Matrix4& a, const Matrix4& b, float tolerance) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[static_cast<size_t>(i)], b.m[static_cast<size_t>(i)], tolerance)
            << "element " << i;
}

TEST(MatrixInverseTest, ScaleAndTranslation) {
    Matrix4 out;
    MatrixInverse(&out, ScaleTranslate(2, 3, 4, 5, 6, 7));
    const Matrix4 expected = ScaleTranslate(0.5f, 1.0f / 3.0f, 0.25f, -2.5f, -2.0f, -1.75f);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(out.m[static_cast<size_t>(i)], expected.m[static_cast<size_t>(i)]) << i;
}

TEST(MatrixInverseTest, IdentityAndGeneralMatrix) {
    Matrix4 out;
    MatrixInverse(&out, Matrix4::Identity());
    ExpectNear(out, Matrix4::Identity(), 0.0f);

    Matrix4 m;
    MatrixMultiply(m, RotationZ(0.7f), ScaleTranslate(2, 3, 4, 5, 6, 7));
    m.at(0, 3) = 0.25f;  // not affine
    Matrix4 inverse;
    MatrixInverse(&inverse, m);
    Matrix4 product;
    MatrixMultiply(product, m, inverse);
    ExpectNear(product, Matrix4::Identity(), 1e-5f);
    EXPECT_NEAR(MatrixDeterminant(ScaleTranslate(2, 3, 4, 5, 6, 7)), 24.0f, 0.0f);
}

TEST(MatrixInverseTest, SingularGivesNonFiniteWithoutReport) {
    Matrix4 singular = ScaleTranslate(1, 1, 1, 0, 0, 0);
    for (int c = 0; c < 4; ++c) singular.at(1, c) = 2.0f * singular.at(0, c);
    Matrix4 out;
    MatrixInverse(&out, singular);
    EXPECT_FALSE(IsFinite(out));
}

TEST(MatrixMultiplyTest, OrderIdentityAndAliasing) {
    const Matrix4 t = ScaleTranslate(1, 1, 1, 5, 0, 0);
    const Matrix4 r = RotationZ(1.5707964f);
    Matrix4 out;
    MatrixMultiply(out, Matrix4::Identity(), t);
    EXPECT_EQ(out, t);
    MatrixMultiply(out, t, Matrix4::Identity());
    EXPECT_EQ(out, t);
    // out = b x a: with a = T and b = R the point is rotated, then translated.
    MatrixMultiply(out, t, r);
    EXPECT_NEAR(out.at(3, 0), 5.0f, 1e-6f);
    EXPECT_NEAR(out.at(0, 1), 1.0f, 1e-6f);

    Matrix4 separate;
    MatrixMultiply(separate, t, r);
    Matrix4 a = t;
    MatrixMultiply(a, a, r);
    EXPECT_EQ(a, separate);
    Matrix4 b = r;
    MatrixMultiply(b, t, b);
    EXPECT_EQ(b, separate);
}

TEST(MatrixMultiplyTest, ScaleRowsKeepsFourthRowAndColumn) {
    Matrix4 m;
    m.m.fill(1.0f);
    ScaleMatrixRows(m, {2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m.at(0, 2), 2.0f);
    EXPECT_EQ(m.at(2, 0), 4.0f);
    EXPECT_EQ(m.at(1, 3), 1.0f);
    EXPECT_EQ(m.at(3, 1), 1.0f);
}

struct NearlyCase {
    const char* name;
    Vec4 a;
    Vec4 b;
    float tolerance;
    bool equal;
};

TEST(Vec4NearlyEqualTest, Cases) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const NearlyCase cases[] = {
        {"exact with zero tolerance", {1, 2, 3, 4}, {1, 2, 3, 4}, 0.0f, true},
        {"zero tolerance differs", {1, 2, 3, 4}, {1, 2, 3, 4.0001f}, 0.0f, false},
        {"exactly the tolerance", {1.5f, 0, 0, 0}, {1.0f, 0, 0, 0}, 0.5f, true},
        {"beyond the tolerance below", {0, 0, 0.4f, 0}, {0, 0, 1.0f, 0}, 0.5f, false},
        {"nan never differs", {nan, 0, 0, 0}, {5, 0, 0, 0}, 0.0f, true},
    };
    for (const NearlyCase& c : cases) {
        EXPECT_EQ(Vec4NearlyEqual(c.a, c.b, c.tolerance), c.equal) << c.name;
    }
}

TEST(ViewportEqualsTest, DepthToleranceAndFlag) {
    const Viewport a{0, 0, 640, 480, 0.0f, 1.0f, 0};
    Viewport b = a;
    b.maxZ = 1.00001f;
    EXPECT_TRUE(ViewportEquals(a, b, 1e-4f));
    b.maxZ = 1.1f;
    EXPECT_FALSE(ViewportEquals(a, b, 1e-4f));
    b = a;
    b.flag = 1;
    EXPECT_FALSE(ViewportEquals(a, b, 1e-4f));
    b = a;
    b.width = 641;
    EXPECT_FALSE(ViewportEquals(a, b, 1e-4f));
}

}  // namespace
}  // namespace game
