// Vec3: the game's 3-D vector and point, three floats x, y, z.
#pragma once

namespace game {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vec3&, const Vec3&) = default;

    // Each component of a becomes the smaller (larger) of the two.
    static Vec3& MinInPlace(Vec3& a, const Vec3& b) {
        a = {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
        return a;
    }
    static Vec3& MaxInPlace(Vec3& a, const Vec3& b) {
        a = {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y, b.z > a.z ? b.z : a.z};
        return a;
    }
};

}  // namespace game
