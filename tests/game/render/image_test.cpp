// Images and their manager on a renderer without graphics: the list and its
// walks, texture binding, bounds, culling and queuing, the quad and its draw
// state.
#include "game/render/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/render/image_manager.h"
#include "game/render/render_constants.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

constexpr uint32_t kArgbFormat = 6;
constexpr const char* kWide = "wide.png";     // 8 x 4
constexpr const char* kFlipped = "flip.png";  // 4 x 4, stored the other way up
constexpr const char* kMissing = "missing.png";

// Records the hooks of the manager's walks in one shared log.
class Probe : public DisplayObject {
public:
    Probe(Renderer* renderer, char name, std::string* log)
        : DisplayObject(renderer), name_(name), log_(log) {}
    void OnStepBegin() override { *log_ += std::string("s") + name_; }
    void OnFrameBegin() override { *log_ += std::string("f") + name_; }

private:
    char name_;
    std::string* log_;
};

class ImageTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        renderer_ = Renderer::Get();
        manager_ = renderer_->imageManager;
        ASSERT_NE(manager_, nullptr);
        textures_ = renderer_->textureManager;
        wide_ = textures_->AcquireBlank(kWide, 8, 4, kArgbFormat, 0, kTextureAcquireTag, false);
        flipped_ = textures_->AcquireBlank(kFlipped, 4, 4, kArgbFormat, kTextureFlagImageFile,
                                           kTextureAcquireTag, false);
        ASSERT_NE(wide_, -1);
        ASSERT_NE(flipped_, -1);
    }
    void TearDown() override {
        if (textures_ != nullptr) {
            textures_->Release(wide_);
            textures_->Release(flipped_);
        }
        RendererTest::TearDown();
    }
    int32_t References(int32_t id) {
        ResourceHandle* texture = textures_->Get(id);
        return texture != nullptr ? texture->count() : 0;
    }
    std::vector<DisplayObject*> Listed() const {
        return {manager_->objects->begin(), manager_->objects->end()};
    }
    // An image of kWide at the origin with the given world block.
    static ImageQuad QuadOf(Image& image, Vec2 scale, float rotation = 0.0f) {
        image.worldPosition = {100.0f, 50.0f};
        image.worldDepth = 3.0f;
        image.worldScale = scale;
        image.worldRotation = rotation;
        ImageQuad quad;
        image.BuildQuad(quad);
        return quad;
    }

    Renderer* renderer_ = nullptr;
    ImageManager* manager_ = nullptr;
    TextureManager* textures_ = nullptr;
    int32_t wide_ = -1;
    int32_t flipped_ = -1;
};

TEST_F(ImageTest, CreateImageListsLoadedImagesAndDestroysTheOthers) {
    Image* a = manager_->CreateImage(kWide);
    Image* b = manager_->CreateImage(kWide);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Listed(), (std::vector<DisplayObject*>{a, b}));
    EXPECT_TRUE(a->loaded);
    EXPECT_EQ(a->textureId, wide_);
    EXPECT_EQ(a->width, 8u);
    EXPECT_EQ(a->height, 4u);
    EXPECT_EQ(References(wide_), 3);

    EXPECT_EQ(manager_->CreateImage(kMissing), nullptr);
    EXPECT_EQ(Listed(), (std::vector<DisplayObject*>{a, b}));
    EXPECT_EQ(textures_->Find(kMissing), -1);

    // The last reference unlists the image and gives its texture back.
    a->RefCounted::Release();
    EXPECT_EQ(Listed(), (std::vector<DisplayObject*>{b}));
    EXPECT_EQ(References(wide_), 2);
    // The queue's references are the image's own.
    b->renderable()->AddRef();
    EXPECT_EQ(b->count(), 2);
    b->renderable()->Release();
    b->renderable()->Release();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(References(wide_), 1);
}

TEST_F(ImageTest, RemoveTakesOutTheFirstEqualEntryOnly) {
    std::string log;
    Probe p(renderer_, 'p', &log);
    Probe q(renderer_, 'q', &log);
    manager_->objects->assign({&p, &q, &p});
    manager_->Remove(&p);
    EXPECT_EQ(Listed(), (std::vector<DisplayObject*>{&q, &p}));
    manager_->Remove(nullptr);
    EXPECT_EQ(Listed().size(), 2u);
    manager_->objects->clear();
}

TEST_F(ImageTest, TheWalksCallTheirHookOnEveryObjectInListOrder) {
    std::string log;
    Probe p(renderer_, 'p', &log);
    Probe q(renderer_, 'q', &log);
    Probe t(renderer_, 't', &log);
    manager_->objects->assign({&q, &p});
    renderer_->textFieldManager->objects->assign({&t});
    manager_->BeginStepAll();
    EXPECT_EQ(log, "sqsp");
    // The renderer's frame reaches images, then text fields.
    log.clear();
    renderer_->Update();
    EXPECT_EQ(log, "fqfpft");
    manager_->objects->clear();
    renderer_->textFieldManager->objects->clear();
}

// A hook that destroys an object of the list being walked.
class SelfRemover : public DisplayObject {
public:
    SelfRemover(Renderer* renderer, ImageManager* manager)
        : DisplayObject(renderer), manager_(manager) {}
    void OnFrameBegin() override { manager_->Remove(this); }

private:
    ImageManager* manager_;
};

TEST_F(ImageTest, DebugBuildsStopAHookThatRemovesFromTheWalkedList) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SelfRemover remover(renderer_, manager_);
    manager_->objects->assign({&remover});
    EXPECT_DEBUG_DEATH(manager_->BeginFrameAll(), "removed from its manager by one of");
    manager_->objects->clear();
}

TEST_F(ImageTest, ShutdownDropsTheListTwiceHarmlesslyAndKeepsTheImages) {
    Image* image = manager_->CreateImage(kWide);
    ASSERT_NE(image, nullptr);
    manager_->Shutdown();
    EXPECT_FALSE(manager_->ready);
    EXPECT_EQ(manager_->objects, nullptr);
    EXPECT_EQ(manager_->mutex, nullptr);
    manager_->Shutdown();
    manager_->BeginFrameAll();
    EXPECT_EQ(manager_->CreateImage(kWide), nullptr);
    // The image outlives the list; its own end finds nothing to unlist.
    EXPECT_EQ(References(wide_), 2);
    image->RefCounted::Release();
    EXPECT_EQ(References(wide_), 1);
    EXPECT_TRUE(manager_->Init());
}

TEST_F(ImageTest, LoadHoldsOneTextureReferenceAndAFailureKeepsTheSize) {
    Image* image = manager_->CreateImage(kWide);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->Load(kWide));
    EXPECT_EQ(References(wide_), 2);

    EXPECT_FALSE(image->Load(kMissing));
    EXPECT_FALSE(image->loaded);
    EXPECT_EQ(image->textureId, -1);
    EXPECT_EQ(image->width, 8u);
    EXPECT_EQ(image->height, 4u);
    EXPECT_EQ(References(wide_), 1);
    image->Unload();
    EXPECT_FALSE(image->loaded);

    EXPECT_TRUE(image->Load(kFlipped));
    EXPECT_EQ(image->width, 4u);
    image->RefCounted::Release();
    EXPECT_EQ(References(flipped_), 1);
}

TEST_F(ImageTest, BoundsAreTheSquareAroundTheScaledRectanglesCircle) {
    struct Case {
        const char* what;
        uint32_t width, height;
        Vec2 scale;
        float rotation;
        float radius;
    };
    const Case cases[] = {
        {"scaled, mirrored in y", 8, 4, {2.0f, -1.0f}, 0.0f, std::sqrt(68.0f)},
        {"a quarter turn keeps the box", 8, 4, {2.0f, -1.0f}, 90.0f, std::sqrt(68.0f)},
        {"no pixels: a point", 0, 0, {1.0f, 1.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image image(renderer_, nullptr);
        image.width = c.width;
        image.height = c.height;
        image.worldPosition = {10.0f, 20.0f};
        image.worldDepth = 5.0f;
        image.worldScale = c.scale;
        image.worldRotation = c.rotation;
        image.UpdateWorldTransform();
        EXPECT_FLOAT_EQ(image.boundsRadius, c.radius);
        EXPECT_EQ(image.boundsCentre, (Vec3{10.0f, 20.0f, 5.0f}));
        EXPECT_EQ(image.boundsMin, (Vec3{10.0f - c.radius, 20.0f - c.radius, 5.0f}));
        EXPECT_EQ(image.boundsMax, (Vec3{10.0f + c.radius, 20.0f + c.radius, 5.0f}));
        EXPECT_EQ(image.worldMatrix.at(3, 0), 10.0f);
    }
}

TEST_F(ImageTest, TheQuadIsMirroredByNegativeScaleAndTheImageFileFlag) {
    struct Case {
        const char* what;
        const char* texture;
        Vec2 scale;
        float left, top;
    };
    const Case cases[] = {
        {"plain", kWide, {1.0f, 1.0f}, 0.0f, 0.0f},
        {"mirrored in x: u runs from 1 to 0", kWide, {-1.0f, 1.0f}, 1.0f, 0.0f},
        {"mirrored in y", kWide, {1.0f, -1.0f}, 0.0f, 1.0f},
        {"an image file", kFlipped, {1.0f, 1.0f}, 0.0f, 1.0f},
        {"an image file mirrored in y: they cancel", kFlipped, {1.0f, -1.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image* image = manager_->CreateImage(c.texture);
        ASSERT_NE(image, nullptr);
        const ImageQuad quad = QuadOf(*image, c.scale);
        const ImageQuad plain = QuadOf(*image, {1.0f, 1.0f});
        const float hw = image->width * 0.5f;
        const float hh = image->height * 0.5f;
        // Corners by vertex: left or right, top (−y) or bottom (+y).
        const struct {
            float x, y;
            bool right, bottom;
        } corners[] = {{-hw, -hh, false, false}, {-hw, hh, false, true}, {hw, hh, true, true},
                       {-hw, -hh, false, false}, {hw, hh, true, true},   {hw, -hh, true, false}};
        for (uint32_t i = 0; i < kImageQuadVertices; ++i) {
            SCOPED_TRACE(i);
            // Mirroring never moves the rectangle.
            EXPECT_EQ(quad[i].x, plain[i].x);
            EXPECT_EQ(quad[i].y, plain[i].y);
            EXPECT_FLOAT_EQ(quad[i].x, 100.0f + corners[i].x);
            EXPECT_FLOAT_EQ(quad[i].y, 50.0f + corners[i].y);
            EXPECT_EQ(quad[i].z, 3.0f);
            EXPECT_EQ(quad[i].argb, 0xFFFFFFFFu);
            EXPECT_EQ(quad[i].u, corners[i].right ? 1.0f - c.left : c.left);
            EXPECT_EQ(quad[i].v, corners[i].bottom ? 1.0f - c.top : c.top);
        }
        image->RefCounted::Release();
    }
}

TEST_F(ImageTest, AQuarterTurnTurnsTheVerticesAboutThePosition) {
    Image* image = manager_->CreateImage(kWide);
    ASSERT_NE(image, nullptr);
    image->worldColor = {1.0f, 0.0f, 0.0f, 0.5f};
    const ImageQuad quad = QuadOf(*image, {1.0f, 1.0f}, 90.0f);
    // The left edge (−x) turns to −y; the top (−y) to +x.
    EXPECT_NEAR(quad[0].x, 100.0f + 2.0f, 1e-4f);
    EXPECT_NEAR(quad[0].y, 50.0f - 4.0f, 1e-4f);
    EXPECT_NEAR(quad[2].x, 100.0f - 2.0f, 1e-4f);
    EXPECT_NEAR(quad[2].y, 50.0f + 4.0f, 1e-4f);
    EXPECT_EQ(quad[0].argb, 0x7FFF0000u);
    image->RefCounted::Release();
}

TEST_F(ImageTest, DrawQueuedDrawsWithItsOwnStateAndRestoresTheBlendPair) {
    RenderDevice& device = renderer_->renderDevice;
    device.SetBlendFactors(1, 0);
    device.SetShaderSet(0);
    Image* image = manager_->CreateImage(kWide);
    ASSERT_NE(image, nullptr);

    // A position that is not a number draws nothing and sets nothing.
    image->worldPosition = {std::numeric_limits<float>::quiet_NaN(), 0.0f};
    image->DrawQueued(0, 0);
    EXPECT_EQ(device.shaderSet(), 0);
    EXPECT_EQ(device.textureId(0), -1);

    image->worldPosition = {1.0f, 2.0f};
    image->DrawQueued(0, 0);
    EXPECT_EQ(device.shaderSet(), kImageShaderSet);
    EXPECT_EQ(device.vertexFormat(), kImageVertexFormat);
    EXPECT_EQ(device.textureId(0), wide_);
    EXPECT_EQ(device.world(), kImageWorld);
    EXPECT_EQ(device.blendSrc(), 1);
    EXPECT_EQ(device.blendDst(), 0);
    image->RefCounted::Release();
    // The device's binding still holds the texture.
    EXPECT_EQ(References(wide_), 2);
}

TEST_F(ImageTest, DrawQueuesOnlyVisibleImagesInsideTheView) {
    const float e = kImageDrawEpsilon;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float alpha;
        Vec2 scale;
        Vec2 position;
        bool queued;
    };
    const Case cases[] = {
        {"in view", 1.0f, {1.0f, 1.0f}, {0.0f, 0.0f}, true},
        {"alpha exactly the epsilon", e, {1.0f, 1.0f}, {0.0f, 0.0f}, false},
        {"alpha just above it", std::nextafter(e, 1.0f), {1.0f, 1.0f}, {0.0f, 0.0f}, true},
        {"alpha just below minus it", std::nextafter(-e, -1.0f), {1.0f, 1.0f}, {0.0f, 0.0f}, true},
        {"alpha not a number", nan, {1.0f, 1.0f}, {0.0f, 0.0f}, false},
        {"one axis of scale left", 1.0f, {0.0f, 0.5f}, {0.0f, 0.0f}, true},
        {"scale zero within the epsilon", 1.0f, {e, -e}, {0.0f, 0.0f}, false},
        {"wholly outside the frustum", 1.0f, {1.0f, 1.0f}, {10000.0f, 0.0f}, false},
        {"crossing its edge", 1.0f, {1.0f, 1.0f}, {100.0f, 0.0f}, true},
    };
    View view(renderer_);
    view.Activate();
    RenderQueue& queue = *renderer_->renderQueue;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image* image = manager_->CreateImage(kWide);
        ASSERT_NE(image, nullptr);
        image->sortKey = 7;
        image->color.w = c.alpha;
        image->scale = c.scale;
        image->position = c.position;
        image->depth = 100.0f;
        image->Draw();
        ASSERT_EQ(queue.items.size(), c.queued ? 1u : 0u);
        if (c.queued) {
            EXPECT_EQ(queue.items[0].object, image->renderable());
            EXPECT_EQ(queue.items[0].layer, 7);
            EXPECT_FLOAT_EQ(queue.items[0].depth, 100.0f);
            // The item keeps the image after its owner lets go, until the queue empties.
            image->RefCounted::Release();
            EXPECT_EQ(Listed().size(), 1u);
            queue.Reset();
        } else {
            image->RefCounted::Release();
        }
        EXPECT_TRUE(Listed().empty());
    }
    view.ClearCurrent();
    Image* image = manager_->CreateImage(kWide);
    ASSERT_NE(image, nullptr);
    image->Draw();
    EXPECT_TRUE(queue.items.empty()) << "no current view";
    image->RefCounted::Release();
}

}  // namespace
}  // namespace game::testing
