// Vec4: four floats; as a colour x, y, z, w are red, green, blue, alpha.
#pragma once

namespace game {

struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend bool operator==(const Vec4&, const Vec4&) = default;
};

}  // namespace game
