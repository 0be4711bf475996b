// Quaternion: a rotation as x, y, z, w (vector part first). Nothing here
// normalises; a rotation assumes unit length. Every sum of a product and a
// further term is one fused multiply-add, as the game computes it, so results
// match the game's bit for bit where callers compare them.
#pragma once

#include "game/engine/math/vec3.h"
#include "game/render/device/matrix.h"

namespace game {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend bool operator==(const Quaternion&, const Quaternion&) = default;

    // The Hamilton product p ⊗ q: q's rotation first, then p's.
    static Quaternion Multiply(const Quaternion& p, const Quaternion& q);
    // out = v turned by q (the vector part of q ⊗ (v, 0) ⊗ q*); out may be v.
    static void Rotate(Vec3& out, const Quaternion& q, const Vec3& v);
    // The rotation qZ(c) ⊗ qX(b) ⊗ qY(a): about Y by a first, then X by b,
    // then Z by c; angles in radians.
    static void FromEuler(Quaternion& out, float a, float b, float c);
    // The 3 x 3 matrix, row by row; row i is the image of the i-th unit
    // vector, so a row vector times the matrix is rotated by q.
    static void ToRotationMatrix(const Quaternion& q, float m[9]);
    // The same nine values into the upper-left 3 x 3 of m; the fourth row and
    // column keep what they held.
    static void ToMatrixRotation(const Quaternion& q, Matrix4& m);
};

}  // namespace game
