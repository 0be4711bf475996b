// The render queue on a renderer without graphics: the drawing order, the
// references its items hold, and the depth state around its draw.
#include "game/render/render_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/render/renderer.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Logs its draws (its name and the depth state it was drawn under) and counts
// its references.
class Recorder : public Renderable {
public:
    Recorder(std::string name, std::vector<std::string>* log, Renderer* renderer = nullptr)
        : name(std::move(name)), log(log), renderer(renderer) {}
    void DrawQueued(uint32_t, uint32_t) override {
        log->push_back(name);
        if (renderer != nullptr) {
            const RenderDevice& d = renderer->renderDevice;
            drawnUnder = {d.depthTest(), d.depthWrite(), d.depthCompare()};
        }
    }
    void AddRef() override { ++count; }
    void Release() override { --count; }

    struct DepthState {
        bool test = true;
        bool write = true;
        int32_t compare = 0;
    };
    std::string name;
    std::vector<std::string>* log;
    Renderer* renderer;
    DepthState drawnUnder;
    int count = 1;
};

class RenderQueueTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        renderer_ = Renderer::Get();
        queue_ = renderer_->renderQueue;
    }
    Renderer* renderer_ = nullptr;
    RenderQueue* queue_ = nullptr;
};

struct OrderCase {
    const char* name;
    std::vector<std::pair<int32_t, float>> submitted;  // layer, depth; named by index
    std::vector<std::string> drawn;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class RenderQueueOrderTest : public RenderQueueTest,
                             public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RenderQueueOrderTest, DrawsLargerLayersFirstThenLargerDepths) {
    const OrderCase& c = GetParam();
    std::vector<std::string> log;
    std::vector<Recorder> objects;
    objects.reserve(c.submitted.size());
    for (size_t i = 0; i < c.submitted.size(); ++i) {
        objects.emplace_back(std::to_string(i), &log);
    }
    for (size_t i = 0; i < c.submitted.size(); ++i) {
        queue_->Submit(RenderItem{&objects[i], 0, 0, c.submitted[i].first, c.submitted[i].second});
    }
    queue_->BeginDraw();
    queue_->Draw();
    EXPECT_EQ(log, c.drawn);
    queue_->Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderQueueOrderTest,
    ::testing::Values(OrderCase{"Layers", {{0, 0.0f}, {-1, 0.0f}, {5, 0.0f}}, {"2", "0", "1"}},
                      OrderCase{"DepthsInOneLayer", {{0, 2.0f}, {0, 10.0f}}, {"1", "0"}},
                      OrderCase{"LayerBeforeDepth", {{-3, 100.0f}, {5, -100.0f}}, {"1", "0"}},
                      OrderCase{"NaNDepthsDrawLastInTheirLayer",
                                {{0, kNaN}, {0, 1.0f}, {1, kNaN}, {0, 3.0f}},
                                {"2", "3", "1", "0"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST_F(RenderQueueTest, ManyNaNDepthsKeepTheSortAStrictOrder) {
    // Enough items for the introsort's partitioning, which walks off the
    // range under a predicate that is not a strict weak order.
    std::vector<std::string> log;
    Recorder object("x", &log);
    for (int i = 0; i < 200; ++i) {
        const float depth = i % 3 == 0 ? kNaN : static_cast<float>((i * 37) % 101);
        queue_->Submit(RenderItem{&object, 0, 0, i % 4, depth});
    }
    queue_->BeginDraw();
    ASSERT_EQ(queue_->items.size(), 200u);
    EXPECT_TRUE(
        std::is_sorted(queue_->items.begin(), queue_->items.end(), RenderItem::DrawsBefore));
    for (const RenderItem& item : queue_->items) EXPECT_FALSE(std::isnan(item.depth));
    queue_->Reset();
    EXPECT_EQ(object.count, 1);
}

TEST_F(RenderQueueTest, AnObjectSubmittedTwiceIsHeldAndDrawnTwiceUntilTheReset) {
    std::vector<std::string> log;
    Recorder object("a", &log);
    {
        RenderItem local{&object};
        EXPECT_EQ(object.count, 2);
        queue_->Submit(local);
        queue_->Submit(local);
    }
    EXPECT_EQ(object.count, 3);
    // An item out of the queue's own storage, while the storage grows.
    for (int i = 0; i < 64; ++i) queue_->Submit(queue_->items[0]);
    EXPECT_EQ(object.count, 67);
    queue_->items.resize(2);
    EXPECT_EQ(object.count, 3);

    queue_->BeginDraw();
    queue_->Draw();
    queue_->Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "a", "a"}));
    EXPECT_EQ(object.count, 3);
    const size_t capacity = queue_->items.capacity();
    queue_->Reset();
    EXPECT_EQ(object.count, 1);
    EXPECT_TRUE(queue_->items.empty());
    EXPECT_EQ(queue_->items.capacity(), capacity);
    EXPECT_TRUE(queue_->open);
}

TEST_F(RenderQueueTest, ItemsCopyAssignAndDestroyWithOneReferenceEach) {
    std::vector<std::string> log;
    Recorder a("a", &log), b("b", &log);
    {
        RenderItem first{&a};
        RenderItem copy = first;
        RenderItem other{&b};
        EXPECT_EQ(a.count, 3);
        EXPECT_EQ(b.count, 2);
        other = copy;
        EXPECT_EQ(a.count, 4);
        EXPECT_EQ(b.count, 1);
        RenderItem& same = other;
        other = same;
        EXPECT_EQ(a.count, 4);
        RenderItem empty;
        RenderItem emptyCopy = empty;
        copy = empty;
        EXPECT_EQ(a.count, 3);
        EXPECT_EQ(copy.object, nullptr);
    }
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
}

TEST_F(RenderQueueTest, DrawTurnsDepthOffForTheItemsAndPutsTheStateBack) {
    std::vector<std::string> log;
    Recorder object("a", &log, renderer_);
    renderer_->renderDevice.SetDepthStateCached(true, false, 4);
    queue_->Draw();  // empty
    EXPECT_TRUE(renderer_->renderDevice.depthTest());
    EXPECT_FALSE(renderer_->renderDevice.depthWrite());
    EXPECT_EQ(renderer_->renderDevice.depthCompare(), 4);

    queue_->Submit(RenderItem{&object});
    queue_->Submit(RenderItem{});  // no object: skipped
    queue_->Draw();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_FALSE(object.drawnUnder.test);
    EXPECT_FALSE(object.drawnUnder.write);
    EXPECT_EQ(object.drawnUnder.compare, kQueueDepthCompare);
    EXPECT_TRUE(renderer_->renderDevice.depthTest());
    EXPECT_FALSE(renderer_->renderDevice.depthWrite());
    EXPECT_EQ(renderer_->renderDevice.depthCompare(), 4);
    queue_->Reset();
}

// Submits another item from its draw, as a careless draw routine would.
class Resubmitter : public Renderable {
public:
    explicit Resubmitter(RenderQueue* queue) : queue(queue) {}
    void DrawQueued(uint32_t, uint32_t) override {
        ++draws;
        for (int i = 0; i < 32; ++i) queue->Submit(RenderItem{this});
    }
    void AddRef() override { ++count; }
    void Release() override { --count; }
    RenderQueue* queue;
    int draws = 0;
    int count = 1;
};

TEST_F(RenderQueueTest, ASubmissionDuringTheDrawWaitsForTheNextDraw) {
    Resubmitter object(queue_);
    queue_->Submit(RenderItem{&object});
    queue_->Draw();
    EXPECT_EQ(object.draws, 1);
    EXPECT_EQ(queue_->items.size(), 33u);
    queue_->Reset();
    EXPECT_EQ(object.count, 1);
}

}  // namespace
}  // namespace game::testing
