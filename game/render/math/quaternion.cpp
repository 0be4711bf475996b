#include "game/render/math/quaternion.h"

#include <cmath>

#include "game/render/math/math_constants.h"

namespace game {

Quaternion Quaternion::Multiply(const Quaternion& p, const Quaternion& q) {
    return {std::fma(p.w, q.x, std::fma(p.x, q.w, std::fma(p.y, q.z, -(p.z * q.y)))),
            std::fma(p.w, q.y, std::fma(p.y, q.w, std::fma(p.z, q.x, -(p.x * q.z)))),
            std::fma(p.w, q.z, std::fma(p.z, q.w, std::fma(p.x, q.y, -(p.y * q.x)))),
            std::fma(p.w, q.w, -std::fma(p.x, q.x, std::fma(p.y, q.y, p.z * q.z)))};
}

void Quaternion::Rotate(Vec3& out, const Quaternion& q, const Vec3& v) {
    // t = q ⊗ (v, 0), then the vector part of t ⊗ q*; v is read in full first.
    const float tx = std::fma(q.w, v.x, std::fma(q.y, v.z, -(q.z * v.y)));
    const float ty = std::fma(q.w, v.y, std::fma(q.z, v.x, -(q.x * v.z)));
    const float tz = std::fma(q.w, v.z, std::fma(q.x, v.y, -(q.y * v.x)));
    const float tw = -std::fma(q.x, v.x, std::fma(q.y, v.y, q.z * v.z));
    out.x = std::fma(tx, q.w, -std::fma(tw, q.x, std::fma(ty, q.z, -(tz * q.y))));
    out.y = std::fma(ty, q.w, -std::fma(tw, q.y, std::fma(tz, q.x, -(tx * q.z))));
    out.z = std::fma(tz, q.w, -std::fma(tw, q.z, std::fma(tx, q.y, -(ty * q.x))));
}

void Quaternion::FromEuler(Quaternion& out, float a, float b, float c) {
    const float ha = kHalfFactor * a;
    const float hb = kHalfFactor * b;
    const float hc = kHalfFactor * c;
    const float sa = std::sin(ha);
    const float ca = std::cos(ha);
    const float sb = std::sin(hb);
    const float cb = std::cos(hb);
    const float sc = std::sin(hc);
    const float cc = std::cos(hc);
    const float cc_ca = cc * ca;
    const float sc_ca = sc * ca;
    const float sc_sa = sc * sa;
    const float cc_sa = cc * sa;
    out.x = std::fma(cc_ca, sb, -(sc_sa * cb));
    out.y = std::fma(sc_ca, sb, cc_sa * cb);
    out.z = std::fma(sc_ca, cb, cc_sa * sb);
    out.w = std::fma(cc_ca, cb, -(sc_sa * sb));
}

void Quaternion::ToRotationMatrix(const Quaternion& q, float m[9]) {
    // Plain single-precision products and sums, each rounded, in the game's
    // grouping: (k·y)·x for k·x·y and so on.
    const float k = kRotationMatrixFactor;
    const float kx = k * q.x;
    const float ky = k * q.y;
    const float kz = k * q.z;
    const float xx = kx * q.x;
    const float yy = ky * q.y;
    const float zz = kz * q.z;
    const float xy = ky * q.x;
    const float xz = kz * q.x;
    const float yz = kz * q.y;
    const float xw = kx * q.w;
    const float yw = ky * q.w;
    const float zw = kz * q.w;
    m[0] = 1.0f - (yy + zz);
    m[1] = xy + zw;
    m[2] = xz - yw;
    m[3] = xy - zw;
    m[4] = 1.0f - (xx + zz);
    m[5] = yz + xw;
    m[6] = xz + yw;
    m[7] = yz - xw;
    m[8] = 1.0f - (xx + yy);
}

void Quaternion::ToMatrixRotation(const Quaternion& q, Matrix4& m) {
    float r[9];
    ToRotationMatrix(q, r);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) m.at(row, column) = r[row * 3 + column];
    }
}

}  // namespace game
