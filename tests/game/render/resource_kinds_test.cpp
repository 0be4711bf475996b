// The kinds of the renderer's font, frame-data and sprite-definition tables:
// what their tables make, what a new object holds, and what destroying one
// gives back to the tables it holds references in.
#include <gtest/gtest.h>

#include <cstring>

#include "game/render/animation_data_manager.h"
#include "game/render/font_manager.h"
#include "game/render/sprite_library.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

constexpr uint32_t kArgbFormat = 6;

// A loaded blob standing in for an attach-point set: counts its destruction.
class CountedBlob : public RefResource {
public:
    explicit CountedBlob(int* destroyed) : destroyed_(destroyed) {}
    ~CountedBlob() override { ++*destroyed_; }
    uint32_t GetType() const override { return 0; }
    bool Parse() override { return true; }

private:
    int* destroyed_;
};

class ResourceKindsTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        r_ = Renderer::Get();
    }
    // A texture with one extra reference, as a holder of it would have.
    int32_t HeldTexture(const char* name) {
        const int32_t id =
            r_->textureManager->AcquireBlank(name, 4, 4, kArgbFormat, 0, kTextureAcquireTag, false);
        if (id != -1) r_->textureManager->AddRef(id);
        return id;
    }
    int32_t TextureCount(int32_t id) {
        const int32_t count = r_->textureManager->AddRef(id);
        r_->textureManager->Release(id);
        return count - 1;
    }

    Renderer* r_ = nullptr;
};

TEST_F(ResourceKindsTest, EachTableMakesItsKindWhichLoadsNothingYet) {
    struct Case {
        HandleTable* table;
        uint32_t kind;
    };
    for (const Case& c :
         {Case{r_->fontManager, kFontKind}, Case{r_->animationDataManager, kAnimationDataKind},
          Case{r_->spriteLibrary, kSpriteDefKind}}) {
        const uint64_t before = GameBytesInUse();
        // The font table already holds the screen drawer's font.
        const uint32_t entries = c.table->entryCount();
        ResourceHandle* object = c.table->Create(true);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetBlobType(), c.kind);
        EXPECT_EQ(object->count(), 1);
        EXPECT_EQ(object->library(), c.table);
        EXPECT_EQ(object->owner(), r_);
        EXPECT_TRUE(object->pinExempt());
        EXPECT_TRUE(object->name().empty());
        // Deleting through the link destroys and frees the whole object.
        delete static_cast<OwnerLink*>(object);
        EXPECT_EQ(GameBytesInUse(), before) << c.kind;
        // The loaders come later: acquiring makes, fails and keeps nothing.
        EXPECT_EQ(c.table->Acquire("kinds/any", false), -1) << c.kind;
        EXPECT_EQ(c.table->entryCount(), entries) << c.kind;
        EXPECT_EQ(GameBytesInUse(), before) << c.kind;
    }
}

TEST_F(ResourceKindsTest, NewFrameDataHoldsNothingAndItsUnloadGivesBackItsTextureAndAttachPoints) {
    const int32_t texture = HeldTexture("atlas");
    ASSERT_NE(texture, -1);
    {
        auto* data = static_cast<AnimationData*>(r_->animationDataManager->Create(false));
        EXPECT_EQ(data->GetBlobType(), 7u);
        EXPECT_EQ(data->loadState, 0);
        EXPECT_EQ(data->textureId, -1);
        EXPECT_EQ(data->rows, 1u);
        EXPECT_EQ(data->columns, 1u);
        EXPECT_EQ(data->frameWidth, kDefaultFrameSize.width);
        EXPECT_EQ(data->textureHeight, kDefaultFrameSize.height);
        EXPECT_EQ(data->frameRecords, nullptr);
        EXPECT_EQ(data->attachPoints, nullptr);
        data->Release();  // unloaded: nothing but itself
        EXPECT_EQ(TextureCount(texture), 2);
    }
    int destroyed = 0;
    auto* data = static_cast<AnimationData*>(r_->animationDataManager->Create(false));
    data->loadState = AnimationData::kAtlas;
    data->textureId = texture;
    data->rows = 2;
    data->columns = 4;
    data->border = 2;
    data->attachPoints = new CountedBlob(&destroyed);
    data->Unload();
    EXPECT_EQ(TextureCount(texture), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(data->textureId, -1);
    EXPECT_EQ(data->attachPoints, nullptr);
    EXPECT_EQ(data->loadState, 0);
    EXPECT_EQ(data->rows, 1u);
    EXPECT_EQ(data->columns, 1u);
    EXPECT_EQ(data->border, 0u);
    EXPECT_EQ(data->frameWidth, kUnloadedFrameSize.width);
    EXPECT_EQ(data->textureHeight, kUnloadedFrameSize.height);
    data->Release();  // unloads again: nothing left to give back
    EXPECT_EQ(TextureCount(texture), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(r_->textureManager->Release(texture), 0);
}

TEST_F(ResourceKindsTest, ASpriteDefinitionsRecordsHoldTheirFrameDataUntilItGoes) {
    AnimationDataManager& frames = *r_->animationDataManager;
    const int32_t id = frames.Add(frames.Create(false));
    ASSERT_NE(id, -1);
    auto* def = static_cast<SpriteDef*>(r_->spriteLibrary->Create(false));
    EXPECT_TRUE(def->animations.empty());
    EXPECT_TRUE(def->animationIds.empty());
    EXPECT_EQ(def->maxFrameWidth, kDefaultFrameSize.width);
    EXPECT_EQ(def->maxScaleY, kDefaultMaxScale.y);
    EXPECT_EQ(def->pixelFormat, 0u);

    AnimationRecord walk;
    walk.manager = &frames;
    frames.AddRef(id);
    walk.frameDataId = id;
    std::strcpy(walk.name, "walk");
    def->animations.push_back(walk);  // a copy takes its own reference
    def->animations.push_back(walk);
    def->animations[1] = def->animations[1];  // self-assignment changes nothing
    AnimationRecord idle;
    def->animations[0] = idle;  // assigning gives the old reference back
    def->animations[0] = walk;
    def->animationIds["walk"] = 0;
    def->pixelFormat = kArgbFormat;
    EXPECT_EQ(frames.AddRef(id), 5);  // ours, walk's, the two records'
    frames.Release(id);

    def->Unload();
    EXPECT_TRUE(def->animations.empty());
    EXPECT_TRUE(def->animationIds.empty());
    EXPECT_EQ(def->maxFrameWidth, kSpriteDefLoadFrameSize.width);
    EXPECT_EQ(def->maxScaleX, kSpriteDefLoadMaxScale.x);
    EXPECT_EQ(def->pixelFormat, 0u);
    EXPECT_EQ(frames.AddRef(id), 3);
    frames.Release(id);

    def->animations.push_back(walk);
    def->Release();  // destruction unloads the records too
    walk.ReleaseFrameData();
    EXPECT_EQ(walk.frameDataId, -1);
    EXPECT_EQ(frames.Release(id), 0);
}

TEST_F(ResourceKindsTest, AFontGivesBackEachPageTextureOnce) {
    const int32_t page = HeldTexture("page0");
    ASSERT_NE(page, -1);
    auto* font = static_cast<Font*>(r_->fontManager->Create(false));
    font->pageTextures = {page, -1};
    font->glyphs[u'A'] = Glyph{};
    // A failed load unloads, and so does destruction: the page goes back once.
    EXPECT_FALSE(font->Load("fonts/body"));
    EXPECT_EQ(font->name(), "fonts/body");
    EXPECT_TRUE(font->pageTextures.empty());
    EXPECT_EQ(font->glyphs.size(), 1u) << "glyphs stay until destruction";
    EXPECT_EQ(TextureCount(page), 1);
    font->pageTextures = {-1, page};
    r_->textureManager->AddRef(page);
    delete static_cast<OwnerLink*>(font);
    EXPECT_EQ(r_->textureManager->Release(page), 0);
}

}  // namespace
}  // namespace game::testing
