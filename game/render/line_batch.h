// LineBatch: the frame's coloured 3-D line segments in world space, the
// outlines of boxes, turned boxes, circles and spheres that game objects add
// while they update and draw. The renderer makes the one batch; the game
// draws it once per frame after the render queue, and the frame end empties
// it, so a line lives for the frame it was added in (a frame that is not
// drawn keeps its lines for the next). A full batch drops further lines of
// the frame and remembers the frame number. Main thread only.
#pragma once

#include <cstdint>

#include "game/engine/math/vec3.h"
#include "game/engine/math/vec4.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/math/oriented_box.h"
#include "game/render/math/quaternion.h"
#include "game/render/math/transform.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

struct LineRecord {
    Vec3 start;
    Vec3 end;
    uint32_t argb;
};

struct Aabb {
    Vec3 min;
    Vec3 max;
};

class LineBatch : public OwnerLink, public GameAllocated {
public:
    explicit LineBatch(Renderer* owner) : OwnerLink(owner) {}
    ~LineBatch() override;

    // Allocates the record array once; false (and not ready) without memory.
    bool Init();
    void Free();
    // Empties the batch and keeps the array.
    void Clear();

    // Colours are red, green, blue, alpha in x, y, z, w. Without an array
    // (before Init or after Free) lines are dropped.
    void AddLine(const Vec3& start, const Vec3& end, const Vec4& colour);
    // Twelve edges; the corners need no order.
    void AddBox(const Aabb& box, const Vec4& colour);
    // A box of full `size` about `centre`, turned by `rotation`.
    void AddRotatedBox(const Vec3& centre, const Vec3& size, const Quaternion& rotation,
                       const Vec4& colour);
    void AddOrientedBox(const OrientedBox& box, const Vec4& colour);
    // The closed 23-point outline in the transform's xy plane, scaled by radius.
    void AddCircle(const Transform& t, float radius, const Vec4& colour);
    // Three closed outlines (xy, xz, yz planes) scaled by the radii: 69 lines.
    void AddEllipsoid(const Vec3& centre, const Vec3& radii, const Vec4& colour);
    void AddSphere(const Vec3& centre, float radius, const Vec4& colour);

    // One line-list draw per record, blended by alpha, with the world matrix
    // and the blend pair restored afterwards. Keeps the records.
    void Draw();

    bool ready() const { return ready_; }
    const LineRecord* lines() const { return lines_; }
    uint32_t lineCount() const { return lineCount_; }
    uint32_t overflowFrame() const { return overflowFrame_; }

private:
    Renderer* renderer() const;

    bool ready_ = false;
    LineRecord* lines_ = nullptr;
    uint32_t lineCount_ = 0;
    uint32_t overflowFrame_ = 0;
};

}  // namespace game
