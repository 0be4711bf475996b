// Sprite definitions: reading the animation records with their defaults, the
// lookups by name and id, binding the frame data (a sheet that cannot be had
// leaves its animation without frames and is counted), and the definitions
// that fail to load, each leaving nothing bound; and the demo's definitions.
#include "game/render/sprite_def.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/render/animation_data_manager.h"
#include "game/render/sprite_library.h"
#include "platform/xapi/byte_order.h"
#include "tests/game/render/frame_set_writer.h"
#include "tests/game/render/renderer_fixture.h"
#include "tests/game/render/sheet_files.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game::testing {
namespace {

constexpr uint32_t kArgb = 6;

std::string FrameSet(uint32_t width, uint32_t height, uint32_t format) {
    FrameSetSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixelFormat = format;
    spec.frames = {{2, 1, {0, 0}, LzTexels()}};
    return FrameSetFile(FrameSetBody(spec));
}

std::string Animation(const std::string& name, const std::string& source,
                      const std::string& more = "") {
    std::string block = "{ *Name \"" + name + "\"";
    if (!source.empty()) block += " *Source \"" + source + "\"";
    return block + " " + more + " }\n";
}

std::string Definition(const std::string& animations) {
    return "*Animations {\n" + animations + "}\n";
}

const std::string kLongName(70, 'n');

class SpriteDefTest : public RendererTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(files_.ready());
        std::vector<wobblecrest::tools::GameArchiveEntry> entries = {
            {"sheets/grid.etx", GridTexture(256, 128)},
            {"sheets/four.sat", "*Texture sheets/grid.png *Columns 4 *Rows 2"},
            {"frames/walk.fst", FrameSet(2, 1, kArgb)},
            {"frames/wide.fst", FrameSet(100, 3, kArgb)},
            {"frames/plain.fst", FrameSet(2, 1, 0)},
            {"frames/other.fst", FrameSet(2, 1, 12)},
            {"defs/hero.txt",
             Definition(Animation("walk", "frames/walk.fst",
                                  "*FirstFrame 1 *FrameCount 3 *Loop 0 *Reverse 1 *Speed 2 "
                                  "*ScaleX -3 *ScaleY 0.5 *OffsetX -5 *OffsetY 7 *Rotation 0.5") +
                        Animation("idle", "sheets/four.sat") + Animation("blank", "") +
                        Animation("lost", "sheets/missing.sat") +
                        Animation("tall", "frames/wide.fst") + Animation(kLongName, ""))},
            // Format 0 says nothing: it matches any other.
            {"formats06.txt",
             Definition(Animation("a", "frames/walk.fst") + Animation("b", "frames/plain.fst"))},
            {"formats612.txt",
             Definition(Animation("a", "frames/walk.fst") + Animation("b", "frames/other.fst"))},
            {"twice.txt", Definition(Animation("a", "frames/walk.fst") + Animation("a", ""))},
            // Names differing only after the 63rd character collide.
            {"long.txt", Definition(Animation(kLongName, "frames/walk.fst") +
                                    Animation(kLongName.substr(0, 63) + "x", ""))},
            {"empty.txt", "*Animations { }"},
            {"nolist.txt", "*Other { { *Name \"a\" } }"},
        };
        const std::string archive = wobblecrest::tools::BuildGameArchive(entries);
        std::ofstream(files_.game().path() /
                          (std::string("sprites") + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary)
            .write(archive.data(), static_cast<std::streamsize>(archive.size()));
        // The demo's sprites as the demo package holds them.
        std::string samples;
        std::string error;
        ASSERT_TRUE(wobblecrest::tools::ArchiveFolder(
            std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / "sprites", samples, error))
            << error;
        std::ofstream(files_.game().path() /
                          (std::string("demo_sprites") + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary)
            .write(samples.data(), static_cast<std::streamsize>(samples.size()));
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        r_ = Renderer::Get();
    }
    SpriteDef* Acquire(const char* name, int32_t* id) {
        *id = r_->spriteLibrary->Acquire(name, false);
        return static_cast<SpriteDef*>(r_->spriteLibrary->Get(*id));
    }
    // Whether the frame-data table still holds the name.
    bool Held(const char* name) { return r_->animationDataManager->Find(name) != -1; }

    Renderer* r_ = nullptr;
};

TEST_F(SpriteDefTest, ReadsRecordsAndLooksThemUp) {
    int32_t id = -1;
    SpriteDef* def = Acquire("defs/hero.txt", &id);
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->loaded());
    ASSERT_EQ(def->animations.size(), 6u);
    EXPECT_EQ(def->animationIds.size(), 6u);

    const AnimationRecord* walk = def->FindAnimation("walk");
    ASSERT_EQ(walk, def->GetAnimation(0));
    EXPECT_EQ(walk->firstFrame, 1u);
    EXPECT_EQ(walk->frameCount, 3u);
    EXPECT_FALSE(walk->loop);
    EXPECT_TRUE(walk->reverse);
    EXPECT_EQ(walk->speed, 2.0f);
    EXPECT_EQ(walk->scaleX, -3.0f);
    EXPECT_EQ(walk->scaleY, 0.5f);
    EXPECT_EQ(walk->offsetX, -5);
    EXPECT_EQ(walk->offsetY, 7);
    EXPECT_EQ(walk->rotation, 0.5f);
    EXPECT_STREQ(walk->frameDataName, "frames/walk.fst");

    const AnimationRecord* idle = def->GetAnimation(1);
    EXPECT_EQ(idle->firstFrame, 0u);
    EXPECT_EQ(idle->frameCount, 0u);
    EXPECT_TRUE(idle->loop);
    EXPECT_FALSE(idle->reverse);
    EXPECT_EQ(idle->speed, 1.0f);
    EXPECT_EQ(idle->scaleX, 1.0f);
    EXPECT_EQ(idle->rotation, kAnimationDefaultRotation);
    EXPECT_EQ(idle->offsetX, 0);

    // The largest frame over the bound data, the largest absolute scales,
    // the frame sets' one format (the sheet's 0 says nothing).
    EXPECT_EQ(def->maxFrameWidth, 100u);
    EXPECT_EQ(def->maxFrameHeight, 64u);
    EXPECT_EQ(def->maxScaleX, 3.0f);
    EXPECT_EQ(def->maxScaleY, 1.0f);
    EXPECT_EQ(def->pixelFormat, kArgb);

    // A missing sheet is counted and leaves its animation without frames.
    EXPECT_EQ(def->unresolvedSheets, 1u);
    EXPECT_EQ(def->FindAnimation("lost")->frameDataId, -1);
    EXPECT_EQ(def->GetFrameData(def->FindAnimationId("lost")), nullptr);
    EXPECT_EQ(def->GetFrameData(def->FindAnimationId("blank")), nullptr);
    ASSERT_NE(def->GetFrameData(1), nullptr);
    EXPECT_EQ(def->GetFrameData(1)->loadState, AnimationData::kAtlas);
    EXPECT_EQ(def->GetFrameData(0)->loadState, AnimationData::kFrameSet);

    // Misses: -1 and null, never another record.
    for (const int32_t bad : {-1, 6}) {
        EXPECT_EQ(def->GetAnimation(bad), nullptr) << bad;
        EXPECT_EQ(def->GetFrameData(bad), nullptr) << bad;
    }
    EXPECT_EQ(def->FindAnimationId("Walk"), -1);  // case matters
    EXPECT_EQ(def->FindAnimationId(nullptr), -1);
    EXPECT_EQ(def->FindAnimation("absent"), nullptr);
    // A long name keeps its first 63 characters.
    EXPECT_EQ(def->FindAnimationId(kLongName.substr(0, 63).c_str()), 5);
    EXPECT_EQ(def->FindAnimationId(kLongName.c_str()), -1);

    // The definition holds each frame data it bound until it goes.
    EXPECT_TRUE(Held("frames/walk.fst"));
    EXPECT_TRUE(Held("sheets/four.sat"));
    EXPECT_EQ(r_->spriteLibrary->Release(id), 0);
    EXPECT_FALSE(Held("frames/walk.fst"));
    EXPECT_FALSE(Held("sheets/four.sat"));
}

TEST_F(SpriteDefTest, FailedDefinitionsLeaveNothingBound) {
    int32_t id = -1;
    SpriteDef* def = Acquire("formats06.txt", &id);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->pixelFormat, kArgb);
    r_->spriteLibrary->Release(id);

    for (const char* name :
         {"formats612.txt", "twice.txt", "long.txt", "empty.txt", "nolist.txt", "absent.txt"}) {
        EXPECT_EQ(Acquire(name, &id), nullptr) << name;
        EXPECT_FALSE(Held("frames/walk.fst")) << name;
    }
    // A definition that failed is empty and unloaded.
    auto* direct = static_cast<SpriteDef*>(r_->spriteLibrary->Create(false));
    EXPECT_FALSE(direct->Load("twice.txt"));
    EXPECT_FALSE(direct->loaded());
    EXPECT_TRUE(direct->animations.empty());
    EXPECT_TRUE(direct->animationIds.empty());
    EXPECT_EQ(direct->pixelFormat, 0u);
    direct->Release();
    EXPECT_FALSE(Held("frames/walk.fst"));
}

TEST_F(SpriteDefTest, TheDemoDefinitionsLoad) {
    int32_t hero = -1;
    SpriteDef* def = Acquire("hero.txt", &hero);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->unresolvedSheets, 0u);
    const AnimationData* walk = def->GetFrameData(0);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->loadState, AnimationData::kAtlas);
    EXPECT_EQ(walk->frameCount, 8u);
    EXPECT_EQ(walk->frameWidth, 32u);
    // Root motion: the root moves on from frame to frame.
    const uint8_t* first = walk->FindAttachPoint("root", 0);
    const uint8_t* second = walk->FindAttachPoint("root", 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(xapi::ReadBE32(second), xapi::ReadBE32(first));
    EXPECT_TRUE(walk->HasAttachPoint("hand"));
    EXPECT_EQ(def->pixelFormat, kArgb);

    int32_t pet = -1;
    ASSERT_NE(Acquire("pet.txt", &pet), nullptr);
    int32_t ghost = -1;
    SpriteDef* ghostDef = Acquire("ghost.txt", &ghost);
    ASSERT_NE(ghostDef, nullptr);
    EXPECT_EQ(ghostDef->unresolvedSheets, 1u);
    EXPECT_EQ(ghostDef->GetFrameData(ghostDef->FindAnimationId("fade")), nullptr);
    EXPECT_NE(ghostDef->GetFrameData(ghostDef->FindAnimationId("bob")), nullptr);
    for (const int32_t id : {hero, pet, ghost}) r_->spriteLibrary->Release(id);
}

}  // namespace
}  // namespace game::testing
