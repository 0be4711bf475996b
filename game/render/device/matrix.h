// The device layer's value types and matrix helpers. Matrices are row-major
// and transform row vectors (v x M): the translation is the fourth row and
// applying A then B is A x B. Everything is single precision, sums of products
// formed with fused multiply-adds in a fixed order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/engine/math/vec4.h"

namespace game {

struct Matrix4 {
    std::array<float, 16> m{};
    float& at(int row, int column) { return m[static_cast<std::size_t>(row * 4 + column)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(row * 4 + column)]; }
    static constexpr Matrix4 Identity() {
        return Matrix4{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    }
    bool operator==(const Matrix4&) const = default;
};

struct Viewport {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    float minZ = 0.0f;
    float maxZ = 1.0f;
    uint8_t flag = 0;
};

// Integers and the flag exactly, the depths within `tolerance`.
bool ViewportEquals(const Viewport& a, const Viewport& b, float tolerance);

// out = b x a (a is applied second); `out` may alias either input.
Matrix4& MatrixMultiply(Matrix4& out, const Matrix4& a, const Matrix4& b);
// Scales the first three elements of rows 0..2 by v[row].
void ScaleMatrixRows(Matrix4& m, const std::array<float, 3>& v);
// False when a component of `a` lies outside b +- tolerance; a NaN never differs.
bool Vec4NearlyEqual(const Vec4& a, const Vec4& b, float tolerance);

float MatrixDeterminant(const Matrix4& m);
// Adjugate over the determinant, with no singularity test: a singular input
// gives non-finite elements. `out` must not be `in`.
Matrix4* MatrixInverse(Matrix4* out, const Matrix4& in);

bool IsFinite(const Matrix4& m);

}  // namespace game
