// GameApp::Render on a renderer without graphics: what the user's pause
// leaves out of a frame, and the border bars it adds to the draw list.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/flow/pause_state.h"
#include "game/render/draw_list.h"
#include "game/render/render_queue.h"
#include "game/render/renderable.h"
#include "game/render/renderer.h"
#include "tests/game/app/app_fixture.h"

namespace game {
namespace {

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
        const size_t bytes = static_cast<size_t>(r->drawList->commandsEnd - r->drawList->commandsBegin);
        r->EndFrame();
        return bytes;
    }

    CountingRenderable item_;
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
        EXPECT_EQ(commandBytes != 0, c.world);
    }
}

TEST_F(GameAppRenderTest, WithoutAModeTheWorldIsStillDrawn) {
    app_.DestroyMode();
    app_.pendingMode = 0;
    Renderer::Get()->renderQueue->Submit(RenderItem(&item_));
    EXPECT_NE(RenderFrame(), 0u);
    EXPECT_EQ(item_.draws, 1);
}

}  // namespace
}  // namespace game
