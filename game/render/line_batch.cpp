// The line batch: records, shapes and the frame's draw.
#include "game/render/line_batch.h"

#include <array>
#include <cmath>

#include "game/render/device/device_constants.h"
#include "game/render/device/matrix.h"
#include "game/render/math/math_constants.h"
#include "game/render/render_constants.h"
#include "game/render/render_state_override.h"
#include "game/render/renderer.h"
#include "game/ui/color_to_argb.h"

namespace game {
namespace {

struct LineVertex {
    float x, y, z;
    uint32_t argb;
};

// p as a row vector times the first three columns of m.
Vec3 TransformRow(const Matrix4& m, const Vec3& p) {
    const auto column = [&](int c) {
        return std::fma(p.x, m.at(0, c),
                        std::fma(p.y, m.at(1, c), std::fma(p.z, m.at(2, c), m.at(3, c))));
    };
    return Vec3{column(0), column(1), column(2)};
}

}  // namespace

LineBatch::~LineBatch() { Free(); }

Renderer* LineBatch::renderer() const { return static_cast<Renderer*>(owner()); }

bool LineBatch::Init() {
    Free();
    lines_ = static_cast<LineRecord*>(GameAlloc(
        kLineBatchCapacity * static_cast<uint32_t>(sizeof(LineRecord)), kMemoryTagRender));
    ready_ = lines_ != nullptr;
    return ready_;
}

void LineBatch::Free() {
    lineCount_ = 0;
    if (lines_ != nullptr) GameFree(lines_);
    lines_ = nullptr;
    ready_ = false;
}

void LineBatch::Clear() { lineCount_ = 0; }

void LineBatch::AddLine(const Vec3& start, const Vec3& end, const Vec4& colour) {
    if (lines_ == nullptr) return;
    if (lineCount_ >= kLineBatchCapacity) {
        overflowFrame_ = renderer()->frameNumber;
        return;
    }
    lines_[lineCount_] = LineRecord{start, end, ColorToArgb(colour)};
    ++lineCount_;
}

void LineBatch::AddBox(const Aabb& box, const Vec4& colour) {
    const Vec3& a = box.min;
    const Vec3& b = box.max;
    const std::array<Vec3, 8> c{{{a.x, a.y, a.z},
                                 {b.x, a.y, a.z},
                                 {b.x, a.y, b.z},
                                 {a.x, a.y, b.z},
                                 {a.x, b.y, a.z},
                                 {b.x, b.y, a.z},
                                 {b.x, b.y, b.z},
                                 {a.x, b.y, b.z}}};
    // The lower ring, the upper ring, then the four uprights.
    for (uint32_t ring = 0; ring < 8; ring += 4) {
        for (uint32_t i = 0; i < 4; ++i) AddLine(c[ring + i], c[ring + (i + 1) % 4], colour);
    }
    for (uint32_t i : {0u, 3u, 1u, 2u}) AddLine(c[i], c[i + 4], colour);
}

void LineBatch::AddRotatedBox(const Vec3& centre, const Vec3& size, const Quaternion& rotation,
                              const Vec4& colour) {
    const Vec3 half{size.x * kHalfFactor, size.y * kHalfFactor, size.z * kHalfFactor};
    OrientedBox box;
    OrientedBox::Set(box, centre, rotation, half);
    AddOrientedBox(box, colour);
}

void LineBatch::AddOrientedBox(const OrientedBox& box, const Vec4& colour) {
    std::array<Vec3, 8> c;
    OrientedBox::GetCorners(box, c);
    constexpr std::array<std::array<uint32_t, 2>, 12> kEdges{{{2, 3},
                                                              {3, 7},
                                                              {7, 6},
                                                              {6, 2},
                                                              {0, 1},
                                                              {1, 5},
                                                              {5, 4},
                                                              {4, 0},
                                                              {0, 2},
                                                              {1, 3},
                                                              {4, 6},
                                                              {5, 7}}};
    for (const auto& e : kEdges) AddLine(c[e[0]], c[e[1]], colour);
}

void LineBatch::AddCircle(const Transform& t, float radius, const Vec4& colour) {
    Transform scaled = t;
    scaled.scale = Vec3{t.scale.x * radius, t.scale.y * radius, t.scale.z * radius};
    for (uint32_t i = 0; i < kOutlinePoints; ++i) {
        Vec3 start;
        Vec3 end;
        Transform::TransformPoint(end, scaled, kOutlineTableA[(i + 1) % kOutlinePoints]);
        Transform::TransformPoint(start, scaled, kOutlineTableA[i]);
        AddLine(start, end, colour);
    }
}

void LineBatch::AddEllipsoid(const Vec3& centre, const Vec3& radii, const Vec4& colour) {
    Matrix4 m = Matrix4::Identity();
    m.at(3, 0) = centre.x;
    m.at(3, 1) = centre.y;
    m.at(3, 2) = centre.z;
    ScaleMatrixRows(m, {radii.x, radii.y, radii.z});
    for (const auto* table : {&kOutlineTableA, &kOutlineTableC, &kOutlineTableB}) {
        for (uint32_t i = 0; i < kOutlinePoints; ++i) {
            AddLine(TransformRow(m, (*table)[i]),
                    TransformRow(m, (*table)[(i + 1) % kOutlinePoints]), colour);
        }
    }
}

void LineBatch::AddSphere(const Vec3& centre, float radius, const Vec4& colour) {
    AddEllipsoid(centre, Vec3{radius, radius, radius}, colour);
}

void LineBatch::Draw() {
    RenderDevice& device = renderer()->renderDevice;
    const Matrix4 world = device.world();
    device.SetWorldMatrix(kLineBatchWorld);
    device.SetVertexFormat(kLineBatchVertexFormat);
    device.SetShaderSet(kLineBatchShaderSet);
    DeviceStateOverride blend(renderer(), kLineBatchBlendSource, kLineBatchBlendDestination);
    blend.Apply();
    for (uint32_t i = 0; i < lineCount_; ++i) {
        const LineRecord& line = lines_[i];
        const std::array<LineVertex, 2> v{{{line.start.x, line.start.y, line.start.z, line.argb},
                                           {line.end.x, line.end.y, line.end.z, line.argb}}};
        device.DrawPrimitives(kPrimitiveLineList, v.data(), 2);
    }
    blend.Restore();
    device.SetWorldMatrix(world);
}

}  // namespace game
