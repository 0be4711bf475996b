// The renderer's member managers on their own: what construction leaves,
// and teardown of a manager whose Init stopped half-way.
#include <gtest/gtest.h>

#include "game/render/draw_list.h"
#include "game/render/effect_library.h"
#include "game/render/font_manager.h"
#include "game/render/screen_drawer.h"
#include "game/render/sprite_library.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {
namespace {

using RendererMembersTest = RendererTest;

TEST_F(RendererMembersTest, ManagersStartEmptyAndShutDownToNothing) {
    const uint64_t before = GameBytesInUse();
    {
        EffectLibrary effects(nullptr);
        EXPECT_EQ(effects.mode, 2);
        EXPECT_EQ(effects.instances, nullptr);
        EXPECT_EQ(effects.mutex, nullptr);
        ASSERT_TRUE(effects.Init());
        EXPECT_NE(effects.instances, nullptr);
        EXPECT_NE(effects.ownedInstances, nullptr);
        EXPECT_NE(effects.mutex, nullptr);
        effects.Shutdown();
        EXPECT_EQ(effects.instances, nullptr);
        EXPECT_EQ(effects.mutex, nullptr);
        EXPECT_FALSE(effects.ready());
    }
    {
        // A library whose list was made but whose lock was not.
        SpriteLibrary sprites(nullptr);
        ASSERT_TRUE(sprites.HandleTable::Init());
        sprites.sprites = GameNewObject<SpriteLibrary::SpriteList>(kMemoryTagGameObject);
        sprites.Shutdown();
        EXPECT_EQ(sprites.sprites, nullptr);
        EXPECT_EQ(sprites.spriteMutex, nullptr);
    }
    {
        DrawList list(nullptr);
        ASSERT_TRUE(list.Init());
        EXPECT_TRUE(list.ready);
        EXPECT_EQ(list.commandsEnd, list.commandsBegin);
        list.Shutdown();
        EXPECT_FALSE(list.ready);
        EXPECT_EQ(list.commandsBegin, nullptr);
        list.Shutdown();
    }
    EXPECT_EQ(GameBytesInUse(), before);
}

TEST_F(RendererMembersTest, TheFontTableHoldsOnlyTheScreenDrawersFontAndAnswersNoneForOthers) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer* r = Renderer::Get();
    EXPECT_TRUE(r->screenDrawer->fontValid);
    EXPECT_EQ(r->fontManager->Find(kScreenDrawerFont), r->screenDrawer->fontId);
    EXPECT_EQ(r->fontManager->Acquire("fonts/other", false), -1);
    EXPECT_EQ(r->fontManager->entryCount(), 1u);
    r->Shutdown();
}

TEST_F(RendererMembersTest, TheFontManagerGivesBackItsIconTexturesBeforeTheTexturesGo) {
    ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
    Renderer* r = Renderer::Get();
    constexpr uint32_t kArgbFormat = 6;
    const int32_t id =
        r->textureManager->AcquireBlank("icon", 4, 4, kArgbFormat, 0, kTextureAcquireTag, false);
    ASSERT_NE(id, -1);
    r->textureManager->AddRef(id);  // the icon's reference
    r->fontManager->icons[u"button_a"] = IconEntry{id, true};
    // An icon without a texture gives nothing back.
    r->fontManager->icons[u"button_b"] = IconEntry{-1, false};
    r->screenDrawer->ReleaseFont();  // its holder gives the table's one font back first
    r->fontManager->Shutdown();
    EXPECT_TRUE(r->fontManager->icons.empty());
    EXPECT_EQ(r->textureManager->Release(id), 0);  // ours was the last one
}

}  // namespace
}  // namespace game::testing
