#include "game/render/math/oriented_box.h"

namespace game {

OrientedBox& OrientedBox::Set(OrientedBox& box, const Vec3& centre, const Quaternion& rotation,
                              const Vec3& halfExtents) {
    box.centre = centre;
    box.halfExtents = halfExtents;
    float m[9];
    Quaternion::ToRotationMatrix(rotation, m);
    box.axisX = {m[0], m[1], m[2]};
    box.axisY = {m[3], m[4], m[5]};
    box.axisZ = {m[6], m[7], m[8]};
    return box;
}

}  // namespace game
