// Sprite playback and attachment: frame index with loop, hold and reversal,
// the queue, GotoFrame, look-up misses, the link record, refused cycles and
// the library's list.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "game/render/sprite.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/render/sprite_fixture.h"

namespace game::testing {
namespace {

class SpritePlaybackTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        AddData("sheet", 6, 30.0f);
        Define("hero", {{"idle", "sheet", 0, 3, true},
                        {"once", "sheet", 0, 3, false},
                        {"back", "sheet", 0, 3, true, true},
                        {"backOnce", "sheet", 0, 3, false, true},
                        {"rest", "sheet", 2, 0, true},
                        {"jump", "sheet", 3, 2, false},
                        {"bare", "", 0, 3, true}});
    }
};

TEST_F(SpritePlaybackTest, FrameIndexLoopsHoldsAndReverses) {
    struct Case {
        const char* animation;
        uint32_t index;
        uint32_t frame;
    };
    const Case cases[] = {
        {"once", 5, 2},
        {"idle", 5, 2},
        {"idle", 6, 0},
        {"back", 4, 1},
        {"backOnce", 5, 0},
        {"idle", 1, 1},
        {"back", 0, 2},
        // A count of 0 is the rest of the sheet: 6 - 2 = 4 frames.
        {"rest", 5, 1},
        {"rest", 3, 3},
    };
    SpritePtr sprite = Create("hero");
    ASSERT_NE(sprite, nullptr);
    for (const Case& c : cases) {
        ASSERT_TRUE(sprite->PlayAnimation(c.animation, true)) << c.animation;
        sprite->GotoFrame(c.index, true);
        EXPECT_EQ(sprite->frame, c.frame) << c.animation << " at " << c.index;
        EXPECT_EQ(sprite->currentFrameValue, static_cast<float>(c.frame)) << c.animation;
    }
}

TEST_F(SpritePlaybackTest, ClocksOutsideTheIndexRangeShowAnEndFrame) {
    struct Case {
        const char* animation;
        float time;
        uint32_t frame;
    };
    const Case cases[] = {{"once", std::numeric_limits<float>::quiet_NaN(), 0},
                          {"once", -7.0f, 0},
                          {"once", 1.0e20f, 2},
                          {"idle", std::numeric_limits<float>::infinity(), 0}};
    SpritePtr sprite = Create("hero");
    for (const Case& c : cases) {
        ASSERT_TRUE(sprite->PlayAnimation(c.animation, true));
        sprite->frameTime = c.time;
        sprite->ApplyFrame(true);
        EXPECT_EQ(sprite->frame, c.frame) << c.animation << " at " << c.time;
    }
}

TEST_F(SpritePlaybackTest, GotoFrameKeepsThePreviousFrameUnlessForced) {
    SpritePtr sprite = Create("hero");
    sprite->GotoFrame(1, true);
    sprite->GotoFrame(2, false);
    EXPECT_EQ(sprite->previousFrameValue, 1.0f);
    EXPECT_EQ(sprite->currentFrameValue, 2.0f);
    sprite->GotoFrame(0, true);
    EXPECT_EQ(sprite->previousFrameValue, 0.0f);
    EXPECT_EQ(sprite->currentFrameValue, 0.0f);
}

TEST_F(SpritePlaybackTest, TheQueueSkipsRepeatsAndTakesOverFromALoopingAnimation) {
    SpritePtr sprite = Create("hero");
    ASSERT_TRUE(sprite->PlayAnimation("idle", false));
    const int32_t idle = sprite->animationId;
    EXPECT_TRUE(sprite->QueueAnimation("idle"));  // the current one: not queued
    EXPECT_TRUE(sprite->animationQueue.empty());
    EXPECT_TRUE(sprite->QueueAnimation("once"));
    EXPECT_TRUE(sprite->QueueAnimation("once"));
    EXPECT_TRUE(sprite->QueueAnimation("jump"));
    const int32_t once = sprite->definition->FindAnimationId("once");
    const int32_t jump = sprite->definition->FindAnimationId("jump");
    EXPECT_EQ(std::vector<int32_t>(sprite->animationQueue.begin(), sprite->animationQueue.end()),
              (std::vector<int32_t>{once, jump}));

    // Not yet through the looping animation: it keeps playing.
    sprite->GotoFrame(2, false);
    EXPECT_EQ(sprite->animationId, idle);
    EXPECT_FALSE(sprite->IsAnimationFinished());
    // Through it once: the queued animation starts at its first frame.
    sprite->frameTime = 3.7f;
    sprite->ApplyFrame(false);
    EXPECT_EQ(sprite->animationId, once);
    EXPECT_EQ(sprite->frameTime, 0.0f);
    EXPECT_EQ(sprite->frame, 0u);
    EXPECT_EQ(sprite->animationQueue.size(), 1u);

    // Playing by name again without restart changes nothing; with it the
    // queue empties.
    sprite->GotoFrame(1, false);
    EXPECT_TRUE(sprite->PlayAnimation("once", false));
    EXPECT_EQ(sprite->frame, 1u);
    EXPECT_EQ(sprite->animationQueue.size(), 1u);
    EXPECT_TRUE(sprite->PlayAnimation("once", true));
    EXPECT_EQ(sprite->frame, 0u);
    EXPECT_TRUE(sprite->animationQueue.empty());
}

TEST_F(SpritePlaybackTest, FinishedAndDuration) {
    SpritePtr sprite = Create("hero");
    ASSERT_TRUE(sprite->PlayAnimation("once", false));
    sprite->frameTime = 2.9f;
    EXPECT_FALSE(sprite->IsAnimationFinished());
    sprite->frameTime = 3.0f;
    EXPECT_TRUE(sprite->IsAnimationFinished());
    sprite->QueueAnimation("idle");
    EXPECT_FALSE(sprite->IsAnimationFinished());            // something follows
    EXPECT_FLOAT_EQ(sprite->GetAnimationDuration(), 0.1f);  // 3 frames at 30 per second

    // A standing clock has no duration rather than an infinite one.
    sprite->definition->animations[static_cast<size_t>(sprite->animationId)].speed = 0.0f;
    EXPECT_EQ(sprite->GetAnimationDuration(), 0.0f);
    ASSERT_TRUE(sprite->PlayAnimation("bare", false));
    EXPECT_EQ(sprite->GetAnimationDuration(), 0.0f);  // no frame data
    EXPECT_FALSE(sprite->HasAttachPoint("hand"));
}

TEST_F(SpritePlaybackTest, UnknownNamesMissWithoutPickingAnotherAnimation) {
    SpritePtr sprite = Create("hero");
    EXPECT_EQ(sprite->definition->FindAnimationId("missing"), -1);
    EXPECT_EQ(sprite->definition->FindAnimationId(nullptr), -1);
    EXPECT_EQ(sprite->definition->GetAnimation(7), nullptr);
    EXPECT_EQ(sprite->definition->GetFrameData(-1), nullptr);
    EXPECT_EQ(sprite->GetAnimationFrameCount("missing"), 0u);
    EXPECT_EQ(sprite->GetAnimationFrameCount("jump"), 2u);
    EXPECT_FALSE(sprite->QueueAnimation("missing"));
    EXPECT_FALSE(sprite->PlayAnimation("missing", false));
    EXPECT_EQ(sprite->animationId, -1);
    EXPECT_FALSE(sprite->IsPlaying("missing"));
    EXPECT_EQ(sprite->GetFrameCount(), 0u);
    sprite->Update(1.0f / 30.0f);  // nothing to play: nothing moves
    EXPECT_EQ(sprite->frameTime, 0.0f);
    EXPECT_TRUE(sprite->PlayAnimationKeepFrame("jump", false));
    EXPECT_TRUE(sprite->IsPlaying("jump"));
}

TEST_F(SpritePlaybackTest, KeepFrameCarriesThePositionReached) {
    SpritePtr sprite = Create("hero");
    ASSERT_TRUE(sprite->PlayAnimation("idle", false));
    sprite->Update(0.07f);  // 2.1 frames: frame 0 recorded, clock at 2.1
    sprite->Update(0.0f);   // records frame 2
    ASSERT_TRUE(sprite->PlayAnimationKeepFrame("once", false));
    EXPECT_NEAR(sprite->frameTime, 2.1f, 1e-5f);
    EXPECT_EQ(sprite->frame, 2u);
}

TEST_F(SpritePlaybackTest, AttachNamesAreCutTo63Characters) {
    SpritePtr parent = Create("hero");
    SpritePtr child = Create("hero");
    const std::string name(70, 'n');
    ASSERT_TRUE(Sprite::AttachChild(parent.get(), child.get(), name.c_str(), true));
    EXPECT_EQ(std::string(child->link->attachPointName), name.substr(0, 63));
    EXPECT_TRUE(child->link->linkFlag);
    ASSERT_TRUE(Sprite::AttachChild(parent.get(), child.get(), nullptr, false));
    EXPECT_STREQ(child->link->attachPointName, "");
    EXPECT_EQ(parent->link->children.size(), 1u);  // moved, not added twice
}

TEST_F(SpritePlaybackTest, AttachmentsThatWouldCloseACycleAreRefused) {
    SpritePtr a = Create("hero");
    SpritePtr b = Create("hero");
    SpritePtr c = Create("hero");
    EXPECT_FALSE(Sprite::AttachChild(a.get(), a.get(), "hand", false));
    EXPECT_FALSE(Sprite::AttachChild(a.get(), nullptr, "hand", false));
    ASSERT_TRUE(Sprite::AttachChild(a.get(), b.get(), "hand", false));
    ASSERT_TRUE(Sprite::AttachChild(b.get(), c.get(), "hand", false));
    EXPECT_FALSE(Sprite::AttachChild(c.get(), a.get(), "hand", false));
    EXPECT_FALSE(Sprite::AttachChild(c.get(), b.get(), "hand", false));
    // The refused calls changed nothing.
    EXPECT_EQ(b->link->parent, a.get());
    EXPECT_EQ(c->link->parent, b.get());
    EXPECT_TRUE(a->link == nullptr || a->link->parent == nullptr);
    EXPECT_EQ(c->link->children.size(), 0u);
    EXPECT_FALSE(Sprite::DetachChild(a.get(), c.get()));  // not a's child
}

TEST_F(SpritePlaybackTest, ChainsStopAtTheLimit) {
    std::vector<SpritePtr> chain;
    chain.push_back(Create("hero"));
    for (uint32_t i = 1; i < kSpriteAttachChainLimit; ++i) {
        chain.push_back(Create("hero"));
        ASSERT_TRUE(Sprite::AttachChild(chain[i - 1].get(), chain[i].get(), "hand", false)) << i;
    }
    SpritePtr extra = Create("hero");
    EXPECT_FALSE(Sprite::AttachChild(chain.back().get(), extra.get(), "hand", false));
    // Nor above the top: the chain below the child counts too.
    EXPECT_FALSE(Sprite::AttachChild(extra.get(), chain.front().get(), "hand", false));
    // The attach walk of the deepest sprite ends (no point: false).
    EXPECT_FALSE(chain.back()->GetAttachPointOffset("hand", nullptr, nullptr, nullptr));
    // Children go before parents, so no sprite outlives its parent here.
    while (!chain.empty()) chain.pop_back();
}

TEST_F(SpritePlaybackTest, DestroyingAParentOrphansItsChildrenAndAChildLeavesItsParent) {
    SpritePtr parent = Create("hero");
    SpritePtr first = Create("hero");
    SpritePtr second = Create("hero");
    ASSERT_TRUE(Sprite::AttachChild(parent.get(), first.get(), "hand", true));
    ASSERT_TRUE(Sprite::AttachChild(parent.get(), second.get(), "foot", false));
    first.reset();
    EXPECT_EQ(parent->link->children,
              (std::vector<Sprite*, GameAllocatorAdaptor<Sprite*>>{second.get()}));
    parent.reset();
    ASSERT_NE(second->link, nullptr);
    EXPECT_EQ(second->link->parent, nullptr);
    EXPECT_STREQ(second->link->attachPointName, "");
}

TEST_F(SpritePlaybackTest, TheLibraryListsLoadedSpritesSharingOneDefinition) {
    EXPECT_EQ(library_->CreateSprite("nobody"), nullptr);
    SpritePtr a = Create("hero");
    SpritePtr b = Create("hero");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->definition, b->definition);
    EXPECT_EQ(a->id(), b->id());
    EXPECT_EQ(a->definition->count(), 2);  // one reference each
    EXPECT_EQ(*library_->sprites, (SpriteLibrary::SpriteList{a.get(), b.get()}));
    EXPECT_EQ(a->animationId, 0);
    EXPECT_TRUE(a->loaded);

    // A sprite that is not listed leaves the list as it is.
    library_->RemoveSprite(nullptr);
    EXPECT_EQ(library_->sprites->size(), 2u);
    const int32_t id = a->id();
    a.reset();
    b.reset();
    EXPECT_TRUE(library_->sprites->empty());
    EXPECT_EQ(library_->Get(id), nullptr);  // the last sprite gave the definition back
}

TEST_F(SpritePlaybackTest, ASpriteOfAnUnloadedSymbolIsRefused) {
    Sprite sprite(r_, library_);
    sprite.AddRef();  // on the stack: never destroyed by its count
    EXPECT_FALSE(sprite.Load(-1));
    EXPECT_FALSE(sprite.Load(12345));
    EXPECT_FALSE(sprite.loaded);
    EXPECT_EQ(sprite.definition, nullptr);
    EXPECT_EQ(sprite.id(), -1);
}

TEST_F(SpritePlaybackTest, SecondTextureHoldsOneReference) {
    const int32_t texture =
        r_->textureManager->AcquireBlank("second", 4, 4, 6, 0, kTextureAcquireTag, false);
    ASSERT_NE(texture, -1);
    SpritePtr sprite = Create("hero");
    EXPECT_TRUE(sprite->SetTextureId(texture));
    EXPECT_TRUE(sprite->SetTextureId(texture));
    EXPECT_EQ(r_->textureManager->Get(texture)->count(), 2);
    EXPECT_FALSE(sprite->SetTexture(kNoTextureName));
    EXPECT_EQ(sprite->textureId, -1);
    EXPECT_EQ(r_->textureManager->Get(texture)->count(), 1);
    EXPECT_FALSE(sprite->SetTexture("textures/none_such"));
    EXPECT_TRUE(sprite->SetTextureId(texture));
    sprite.reset();  // gives it back
    EXPECT_EQ(r_->textureManager->Get(texture)->count(), 1);
    r_->textureManager->Release(texture);
}

TEST_F(SpritePlaybackTest, TheStepWalkKeepsEverySpritesFrameCacheBlock) {
    SpritePtr a = Create("hero");
    SpritePtr b = Create("hero");
    const uint32_t frame = r_->frameNumber;
    r_->frameNumber += 5;
    library_->BeginStepAll();  // stamps each sprite's frame-cache block
    for (Sprite* s : *library_->sprites)
        EXPECT_EQ(r_->spriteBlockPool->RecordFor(s->frameCache)->stamp, frame + 5);
}

#if GTEST_HAS_DEATH_TEST && !defined(NDEBUG)
// A hook that destroys a sprite of the list being walked.
class DestroyingSprite : public Sprite {
public:
    using Sprite::Sprite;
    void OnFrameBegin() override { victim.reset(); }
    SpritePtr victim;
};

TEST_F(SpritePlaybackTest, AHookThatDestroysASpriteOfTheListStopsDebugBuilds) {
    EXPECT_DEATH(
        {
            SpritePtr victim = Create("hero");
            auto* hook = new DestroyingSprite(r_, library_);
            ASSERT_TRUE(hook->Load(victim->id()));
            library_->sprites->push_back(hook);
            hook->victim = std::move(victim);
            library_->BeginFrameAll();
        },
        "destroyed a sprite");
}
#endif

}  // namespace
}  // namespace game::testing
