// Vec3: the game's 3-D vector and point, three floats x, y, z.
#pragma once

namespace game {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace game
