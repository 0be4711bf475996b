// The line batch on a renderer without graphics: capacity and overflow, the
// shapes' segments and their order, the frame's draw and its end.
#include "game/render/line_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/render/render_constants.h"
#include "game/render/renderer.h"
#include "game/ui/color_to_argb.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kTolerance = 1.0e-5f;

class LineBatchTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        renderer_ = Renderer::Get();
        batch_ = renderer_->lineBatch;
        ASSERT_NE(batch_, nullptr);
    }
    std::vector<LineRecord> Lines() const {
        return {batch_->lines(), batch_->lines() + batch_->lineCount()};
    }

    Renderer* renderer_ = nullptr;
    LineBatch* batch_ = nullptr;
};

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kTolerance) << what;
    EXPECT_NEAR(a.y, b.y, kTolerance) << what;
    EXPECT_NEAR(a.z, b.z, kTolerance) << what;
}

float Distance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

TEST_F(LineBatchTest, AFullBatchDropsLinesAndRemembersTheFrame) {
    EXPECT_TRUE(batch_->ready());
    renderer_->frameNumber = 7;
    for (uint32_t i = 0; i < kLineBatchCapacity; ++i) {
        batch_->AddLine(Vec3{float(i), 0, 0}, Vec3{0, float(i), 0}, kRed);
    }
    ASSERT_EQ(batch_->lineCount(), kLineBatchCapacity);
    EXPECT_EQ(batch_->overflowFrame(), 0u);
    const LineRecord& last = batch_->lines()[kLineBatchCapacity - 1];
    EXPECT_EQ(last.start.x, float(kLineBatchCapacity - 1));
    EXPECT_EQ(last.argb, 0xFFFF0000u);

    batch_->AddLine(Vec3{}, Vec3{}, kRed);  // the 16,385th
    EXPECT_EQ(batch_->lineCount(), kLineBatchCapacity);
    EXPECT_EQ(batch_->overflowFrame(), 7u);

    // The frame end empties it: the next frame holds a full batch again and
    // the last overflow stays on record.
    renderer_->EndFrame();
    EXPECT_EQ(batch_->lineCount(), 0u);
    EXPECT_TRUE(batch_->ready());
    renderer_->frameNumber = 8;
    for (uint32_t i = 0; i < kLineBatchCapacity; ++i) batch_->AddLine(Vec3{}, Vec3{}, kRed);
    EXPECT_EQ(batch_->lineCount(), kLineBatchCapacity);
    EXPECT_EQ(batch_->overflowFrame(), 7u);
}

TEST_F(LineBatchTest, ShapesAddTheirSegmentCounts) {
    struct Case {
        const char* name;
        std::function<void(LineBatch&)> add;
        uint32_t lines;
    };
    const Transform turned{Vec3{1, 2, 3}, Quaternion{0.0f, 0.0f, 0.7071068f, 0.7071068f},
                           Vec3{1, 2, 1}};
    const Case cases[] = {
        {"box",
         [](LineBatch& b) {
             b.AddBox(Aabb{{0, 0, 0}, {1, 2, 3}}, kRed);
         },
         12},
        {"point box",
         [](LineBatch& b) {
             b.AddBox(Aabb{{1, 1, 1}, {1, 1, 1}}, kRed);
         },
         12},
        {"rotated box",
         [&](LineBatch& b) {
             b.AddRotatedBox(Vec3{}, Vec3{1, 1, 1}, turned.rotation, kRed);
         },
         12},
        {"circle", [&](LineBatch& b) { b.AddCircle(turned, 2.0f, kRed); }, 23},
        {"ellipsoid",
         [](LineBatch& b) {
             b.AddEllipsoid(Vec3{}, Vec3{1, 2, 3}, kRed);
         },
         69},
        {"sphere", [](LineBatch& b) { b.AddSphere(Vec3{}, 1.0f, kRed); }, 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batch_->Clear();
        c.add(*batch_);
        EXPECT_EQ(batch_->lineCount(), c.lines);
    }
}

TEST_F(LineBatchTest, BoxEdgesRunRingByRingThenUpright) {
    batch_->AddBox(Aabb{{0, 0, 0}, {1, 2, 3}}, kRed);
    const Vec3 expected[12][2] = {
        {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 3}}, {{1, 0, 3}, {0, 0, 3}},
        {{0, 0, 3}, {0, 0, 0}}, {{0, 2, 0}, {1, 2, 0}}, {{1, 2, 0}, {1, 2, 3}},
        {{1, 2, 3}, {0, 2, 3}}, {{0, 2, 3}, {0, 2, 0}}, {{0, 0, 0}, {0, 2, 0}},
        {{0, 0, 3}, {0, 2, 3}}, {{1, 0, 0}, {1, 2, 0}}, {{1, 0, 3}, {1, 2, 3}},
    };
    const std::vector<LineRecord> lines = Lines();
    ASSERT_EQ(lines.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].start, expected[i][0]);
        EXPECT_EQ(lines[i].end, expected[i][1]);
    }
}

TEST_F(LineBatchTest, AnUnturnedRotatedBoxHasHalfTheSizeAboutItsCentre) {
    batch_->AddRotatedBox(Vec3{10, 20, 30}, Vec3{2, 4, 6}, Quaternion{0, 0, 0, 1}, kRed);
    const std::vector<LineRecord> lines = Lines();
    ASSERT_EQ(lines.size(), 12u);
    // Corner k takes the negative x, y, z half extent for bits 2, 1, 0:
    // the first edge joins corners 2 and 3, the second 3 and 7.
    ExpectNear(lines[0].start, Vec3{11, 18, 33}, "corner 2");
    ExpectNear(lines[0].end, Vec3{11, 18, 27}, "corner 3");
    ExpectNear(lines[1].end, Vec3{9, 18, 27}, "corner 7");
    for (const LineRecord& line : lines) {
        for (const Vec3& p : {line.start, line.end}) {
            EXPECT_NEAR(std::abs(p.x - 10), 1.0f, kTolerance);
            EXPECT_NEAR(std::abs(p.y - 20), 2.0f, kTolerance);
            EXPECT_NEAR(std::abs(p.z - 30), 3.0f, kTolerance);
        }
    }
}

TEST_F(LineBatchTest, CirclesAndSpheresAreClosedOutlinesAtTheirRadius) {
    // A circle about a placement: scale 2 times radius 3, in its xy plane.
    batch_->AddCircle(Transform{Vec3{1, 2, 3}, Quaternion{0, 0, 0, 1}, Vec3{2, 2, 2}}, 3.0f, kRed);
    std::vector<LineRecord> lines = Lines();
    ASSERT_EQ(lines.size(), 23u);
    ExpectNear(lines[0].start, Vec3{7, 2, 3}, "point 0");
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Distance(lines[i].start, Vec3{1, 2, 3}), 6.0f, kTolerance);
        EXPECT_EQ(lines[i].start.z, 3.0f);
        // Each segment starts where the last ended; the last closes on point 0.
        EXPECT_EQ(lines[i].end, lines[(i + 1) % lines.size()].start);
    }

    batch_->Clear();
    const Vec3 centre{-4, 5, 6};
    batch_->AddSphere(centre, 2.5f, kRed);
    lines = Lines();
    ASSERT_EQ(lines.size(), 69u);
    // The rings lie in the xy, xz and yz planes through the centre.
    float Vec3::*const fixedAxis[3] = {&Vec3::z, &Vec3::y, &Vec3::x};
    for (size_t ring = 0; ring < 3; ++ring) {
        for (size_t i = 0; i < 23; ++i) {
            SCOPED_TRACE(ring * 23 + i);
            const LineRecord& line = lines[ring * 23 + i];
            EXPECT_NEAR(Distance(line.start, centre), 2.5f, kTolerance);
            EXPECT_NEAR(line.start.*fixedAxis[ring], centre.*fixedAxis[ring], kTolerance);
            ExpectNear(line.end, lines[ring * 23 + (i + 1) % 23].start, "closed ring");
        }
    }
}

TEST_F(LineBatchTest, DrawKeepsTheLinesAndRestoresTheDeviceState) {
    RenderDevice& device = renderer_->renderDevice;
    Matrix4 world = Matrix4::Identity();
    world.at(3, 0) = 5.0f;
    device.SetWorldMatrix(world);
    device.SetBlendFactors(1, 0);
    for (const bool withLines : {false, true}) {
        SCOPED_TRACE(withLines);
        if (withLines) batch_->AddSphere(Vec3{}, 1.0f, kRed);
        const uint32_t count = batch_->lineCount();
        for (int pass = 0; pass < 2; ++pass) {
            batch_->Draw();
            EXPECT_EQ(batch_->lineCount(), count);
            EXPECT_EQ(device.world(), world);
            EXPECT_EQ(device.blendSrc(), 1);
            EXPECT_EQ(device.blendDst(), 0);
            EXPECT_EQ(device.vertexFormat(), kLineBatchVertexFormat);
        }
    }
}

// A batch without its array (never set up, or freed) drops lines instead of
// writing through a null array, and gives its memory back when freed.
TEST_F(LineBatchTest, WithoutItsArrayABatchDropsLines) {
    const uint64_t before = GameBytesInUse();
    LineBatch* batch = new (kMemoryTagDefault) LineBatch(renderer_);
    ASSERT_NE(batch, nullptr);
    batch->AddLine(Vec3{}, Vec3{1, 1, 1}, kRed);
    EXPECT_EQ(batch->lineCount(), 0u);
    EXPECT_EQ(batch->overflowFrame(), 0u);
    batch->Draw();

    ASSERT_TRUE(batch->Init());
    batch->AddLine(Vec3{}, Vec3{1, 1, 1}, kRed);
    EXPECT_EQ(batch->lineCount(), 1u);
    batch->Free();
    EXPECT_FALSE(batch->ready());
    EXPECT_EQ(batch->lines(), nullptr);
    batch->AddLine(Vec3{}, Vec3{1, 1, 1}, kRed);
    EXPECT_EQ(batch->lineCount(), 0u);
    delete batch;
    EXPECT_EQ(GameBytesInUse(), before);
}

}  // namespace
}  // namespace game::testing
