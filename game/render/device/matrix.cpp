#include "game/render/device/matrix.h"

#include <cmath>

namespace game {
namespace {

// a*b - c*d with one rounding of the first product.
float Fms(float a, float b, float c, float d) { return std::fma(a, b, -(c * d)); }

}  // namespace

bool ViewportEquals(const Viewport& a, const Viewport& b, float tolerance) {
    if (a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height) return false;
    const float dmin = a.minZ - b.minZ;
    if (dmin > tolerance || dmin < -tolerance) return false;
    const float dmax = a.maxZ - b.maxZ;
    if (dmax > tolerance || dmax < -tolerance) return false;
    return a.flag == b.flag;
}

Matrix4& MatrixMultiply(Matrix4& out, const Matrix4& a, const Matrix4& b) {
    Matrix4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float p = b.at(r, 1) * a.at(1, c);
            p = std::fma(b.at(r, 0), a.at(0, c), p);
            p = std::fma(b.at(r, 2), a.at(2, c), p);
            p = std::fma(b.at(r, 3), a.at(3, c), p);
            result.at(r, c) = p;
        }
    }
    out = result;
    return out;
}

void ScaleMatrixRows(Matrix4& m, const std::array<float, 3>& v) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m.at(r, c) *= v[static_cast<size_t>(r)];
    }
}

bool Vec4NearlyEqual(const Vec4& a, const Vec4& b, float tolerance) {
    const float as[4] = {a.x, a.y, a.z, a.w};
    const float bs[4] = {b.x, b.y, b.z, b.w};
    for (int i = 0; i < 4; ++i) {
        const float high = bs[i] + tolerance;
        const float low = bs[i] - tolerance;
        if (as[i] > high || low > as[i]) return false;
    }
    return true;
}

namespace {

// The twelve 2x2 minors of the top and bottom row pairs.
struct Minors {
    float s[6];
    float c[6];
};

Minors ComputeMinors(const Matrix4& m) {
    Minors n{};
    n.s[0] = Fms(m.at(0, 0), m.at(1, 1), m.at(1, 0), m.at(0, 1));
    n.s[1] = Fms(m.at(0, 0), m.at(1, 2), m.at(1, 0), m.at(0, 2));
    n.s[2] = Fms(m.at(0, 0), m.at(1, 3), m.at(1, 0), m.at(0, 3));
    n.s[3] = Fms(m.at(0, 1), m.at(1, 2), m.at(1, 1), m.at(0, 2));
    n.s[4] = Fms(m.at(0, 1), m.at(1, 3), m.at(1, 1), m.at(0, 3));
    n.s[5] = Fms(m.at(0, 2), m.at(1, 3), m.at(1, 2), m.at(0, 3));
    n.c[5] = Fms(m.at(2, 2), m.at(3, 3), m.at(3, 2), m.at(2, 3));
    n.c[4] = Fms(m.at(2, 1), m.at(3, 3), m.at(3, 1), m.at(2, 3));
    n.c[3] = Fms(m.at(2, 1), m.at(3, 2), m.at(3, 1), m.at(2, 2));
    n.c[2] = Fms(m.at(2, 0), m.at(3, 3), m.at(3, 0), m.at(2, 3));
    n.c[1] = Fms(m.at(2, 0), m.at(3, 2), m.at(3, 0), m.at(2, 2));
    n.c[0] = Fms(m.at(2, 0), m.at(3, 1), m.at(3, 0), m.at(2, 1));
    return n;
}

float DeterminantOf(const Minors& n) {
    float d = n.s[0] * n.c[5];
    d = std::fma(-n.s[1], n.c[4], d);
    d = std::fma(n.s[2], n.c[3], d);
    d = std::fma(n.s[3], n.c[2], d);
    d = std::fma(-n.s[4], n.c[1], d);
    d = std::fma(n.s[5], n.c[0], d);
    return d;
}

// a*x - b*y + c*z
float Cofactor(float a, float x, float b, float y, float c, float z) {
    return std::fma(c, z, Fms(a, x, b, y));
}

}  // namespace

float MatrixDeterminant(const Matrix4& m) { return DeterminantOf(ComputeMinors(m)); }

Matrix4* MatrixInverse(Matrix4* out, const Matrix4& in) {
    const Minors n = ComputeMinors(in);
    const float* s = n.s;
    const float* c = n.c;
    // No singularity test: callers that pick or cull with the result check it.
    const float r = 1.0f / DeterminantOf(n);
    Matrix4& o = *out;
    o.at(0, 0) = Cofactor(in.at(1, 1), c[5], in.at(1, 2), c[4], in.at(1, 3), c[3]) * r;
    o.at(0, 1) = -Cofactor(in.at(0, 1), c[5], in.at(0, 2), c[4], in.at(0, 3), c[3]) * r;
    o.at(0, 2) = Cofactor(in.at(3, 1), s[5], in.at(3, 2), s[4], in.at(3, 3), s[3]) * r;
    o.at(0, 3) = -Cofactor(in.at(2, 1), s[5], in.at(2, 2), s[4], in.at(2, 3), s[3]) * r;
    o.at(1, 0) = -Cofactor(in.at(1, 0), c[5], in.at(1, 2), c[2], in.at(1, 3), c[1]) * r;
    o.at(1, 1) = Cofactor(in.at(0, 0), c[5], in.at(0, 2), c[2], in.at(0, 3), c[1]) * r;
    o.at(1, 2) = -Cofactor(in.at(3, 0), s[5], in.at(3, 2), s[2], in.at(3, 3), s[1]) * r;
    o.at(1, 3) = Cofactor(in.at(2, 0), s[5], in.at(2, 2), s[2], in.at(2, 3), s[1]) * r;
    o.at(2, 0) = Cofactor(in.at(1, 0), c[4], in.at(1, 1), c[2], in.at(1, 3), c[0]) * r;
    o.at(2, 1) = -Cofactor(in.at(0, 0), c[4], in.at(0, 1), c[2], in.at(0, 3), c[0]) * r;
    o.at(2, 2) = Cofactor(in.at(3, 0), s[4], in.at(3, 1), s[2], in.at(3, 3), s[0]) * r;
    o.at(2, 3) = -Cofactor(in.at(2, 0), s[4], in.at(2, 1), s[2], in.at(2, 3), s[0]) * r;
    o.at(3, 0) = -Cofactor(in.at(1, 0), c[3], in.at(1, 1), c[1], in.at(1, 2), c[0]) * r;
    o.at(3, 1) = Cofactor(in.at(0, 0), c[3], in.at(0, 1), c[1], in.at(0, 2), c[0]) * r;
    o.at(3, 2) = -Cofactor(in.at(3, 0), s[3], in.at(3, 1), s[1], in.at(3, 2), s[0]) * r;
    o.at(3, 3) = Cofactor(in.at(2, 0), s[3], in.at(2, 1), s[1], in.at(2, 2), s[0]) * r;
    return out;
}

bool IsFinite(const Matrix4& m) {
    for (float v : m.m) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace game
