// GameApp::Render on a renderer without graphics: what the user's pause
// leaves out of a frame, and the border bars it adds to the draw list.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/flow/pause_state.h"
#include "game/render/draw_list.h"
#include "game/render/render_queue.h"
#include "game/render/renderable.h"
#include "game/render/renderer.h"
#include "game/ui/color_to_argb.h"
#include "tests/game/app/app_fixture.h"

namespace game {
namespace {

// A colour rectangle as the draw list keeps it: header (type, payload size,
// flags), then centre, size, angle, packed colour and blend pair.
constexpr uint32_t kColorRectType = 4;
constexpr uint32_t kHeaderBytes = 8;
constexpr uint32_t kColorRectBytes = 32;

struct ColorRect {
    uint32_t type;
    uint16_t payloadSize;
    float centre[2];
    float size[2];
    float angle;
    uint32_t argb;
    uint32_t blend[2];
};

std::vector<ColorRect> ReadColorRects(const uint8_t* begin, const uint8_t* end) {
    std::vector<ColorRect> out;
    for (const uint8_t* p = begin; p < end;) {
        ColorRect r{};
        std::memcpy(&r.type, p, 4);
        std::memcpy(&r.payloadSize, p + 4, 2);
        const uint8_t* q = p + kHeaderBytes;
        std::memcpy(r.centre, q, 8);
        std::memcpy(r.size, q + 8, 8);
        std::memcpy(&r.angle, q + 16, 4);
        std::memcpy(&r.argb, q + 20, 4);
        std::memcpy(r.blend, q + 24, 8);
        out.push_back(r);
        p += kHeaderBytes + r.payloadSize;
    }
    return out;
}

// Counts the render queue's draws of it.
class CountingRenderable : public Renderable {
public:
    void DrawQueued(uint32_t, uint32_t) override { ++draws; }
    void AddRef() override {}
    void Release() override {}
    int draws = 0;
};

// A mode whose draw submits the renderable.
class SubmittingMode : public RecordingMode {
public:
    SubmittingMode(GameApp* owner, Renderable* item) : RecordingMode(owner), item_(item) {}
    void Draw() override {
        ++drawn;
        Renderer::Get()->renderQueue->Submit(RenderItem(item_));
    }
    int drawn = 0;

private:
    Renderable* item_;
};

class GameAppRenderTest : public AppFixture {
protected:
    SubmittingMode& UseSubmittingMode() {
        app_.DestroyMode();
        app_.pendingMode = 0;
        auto* mode = new (kMemoryTagGameObject) SubmittingMode(&app_, &item_);
        app_.currentMode = mode;
        return *mode;
    }
    // One frame as the frame loop draws it; the draw list's bytes as Render left them.
    size_t RenderFrame() {
        Renderer* r = Renderer::Get();
        EXPECT_TRUE(r->BeginFrame());
        const size_t depth = r->renderDevice.viewportStackDepth();
        app_.Render();
        EXPECT_EQ(r->renderDevice.viewportStackDepth(), depth);
        const uint8_t* begin = r->drawList->commandsBegin;
        const uint8_t* end = r->drawList->commandsEnd;
        rects_ = ReadColorRects(begin, end);
        const size_t bytes = static_cast<size_t>(end - begin);
        r->EndFrame();
        return bytes;
    }

    CountingRenderable item_;
    std::vector<ColorRect> rects_;
};

TEST_F(GameAppRenderTest, TheUsersPauseLeavesOutTheWorldUnlessItAsksToDraw) {
    struct Case {
        uint8_t paused;
        uint8_t drawWhilePaused;
        bool world;
    };
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, true}, Case{0, 1, true}}) {
        SCOPED_TRACE(::testing::Message() << int(c.paused) << int(c.drawWhilePaused));
        SubmittingMode& mode = UseSubmittingMode();
        item_.draws = 0;
        app_.pauseState->paused = c.paused;
        app_.pauseState->drawWhilePaused = c.drawWhilePaused;
        const size_t commandBytes = RenderFrame();
        EXPECT_EQ(mode.drawn, 1);  // the mode draws either way
        EXPECT_EQ(item_.draws, c.world ? 1 : 0);
        EXPECT_EQ(commandBytes, c.world ? 4 * (kHeaderBytes + kColorRectBytes) : 0);
    }
}

TEST_F(GameAppRenderTest, WithoutAModeTheWorldIsStillDrawn) {
    app_.DestroyMode();
    app_.pendingMode = 0;
    Renderer::Get()->renderQueue->Submit(RenderItem(&item_));
    EXPECT_NE(RenderFrame(), 0u);
    EXPECT_EQ(item_.draws, 1);
}

// The bars frame the render area from outside, overlapping at the corners:
// top, bottom, left, right, each from its two corners.
TEST_F(GameAppRenderTest, TheFourBarsAreTheBorderTablesRectanglesInOrder) {
    Renderer* r = Renderer::Get();
    const float w = static_cast<float>(r->renderWidth);
    const float h = static_cast<float>(r->renderHeight);
    const float o = -8.0f;
    const float reach = 12.0f;
    app_.frameBorder = FrameBorder{{0.25f, 0.5f, 0.75f, 1.0f}, o, reach};
    RenderFrame();
    struct Corners {
        const char* bar;
        float x0, y0, x1, y1;
    };
    const std::array<Corners, 4> expected{{{"top", o, o, w + reach, 0.0f},
                                           {"bottom", o, h, w + reach, h + reach},
                                           {"left", o, o, 0.0f, h + reach},
                                           {"right", w, o, w + reach, h + reach}}};
    ASSERT_EQ(rects_.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Corners& e = expected[i];
        const ColorRect& got = rects_[i];
        SCOPED_TRACE(e.bar);
        EXPECT_EQ(got.type, kColorRectType);
        EXPECT_EQ(got.payloadSize, kColorRectBytes);
        EXPECT_FLOAT_EQ(got.size[0], e.x1 - e.x0);
        EXPECT_FLOAT_EQ(got.size[1], e.y1 - e.y0);
        EXPECT_FLOAT_EQ(got.centre[0], e.x0 + 0.5f * (e.x1 - e.x0));
        EXPECT_FLOAT_EQ(got.centre[1], e.y0 + 0.5f * (e.y1 - e.y0));
        EXPECT_EQ(got.angle, 0.0f);
        EXPECT_EQ(got.argb, ColorToArgb(app_.frameBorder.color));
        EXPECT_EQ(got.blend[0], 4u);
        EXPECT_EQ(got.blend[1], 5u);
    }
}

}  // namespace
}  // namespace game
