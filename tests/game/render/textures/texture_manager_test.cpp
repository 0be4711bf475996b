// The texture manager: sharing by name, failed loads, the render-target
// pool, the deferred-release window and the binding view.
#include "game/render/textures/texture_manager.h"

#include <gtest/gtest.h>

#include "tests/game/engine/files/file_system_fixture.h"
#include "tests/game/render/textures/texture_files.h"
#include "tests/platform/d3dx/image_writers.h"

namespace game::testing {
namespace {

constexpr uint32_t kArgb = 6;
constexpr uint32_t kXrgb = 15;

class TextureManagerTest : public FileSystemFixture {
protected:
    void SetUp() override {
        FileSystemFixture::SetUp();
        const std::vector<uint8_t> rgb(4 * 4 * 3, 0x80);
        const std::vector<uint8_t> png = d3dx::testing_support::WritePng(4, 4, false, rgb);
        WriteGamePackage("textures.pak", {{"art/wall.png", std::string(png.begin(), png.end())},
                                          {"floor.png", std::string(png.begin(), png.end())}});
        StartFileSystem();
        manager_ = new TextureManager(this);
        ASSERT_TRUE(manager_->Init());
    }
    void TearDown() override { delete manager_; }

    bool Alive(int32_t id) { return manager_->Get(id) != nullptr; }

    TextureManager* manager_ = nullptr;
};

TEST_F(TextureManagerTest, OneNameOneIdTwoReleases) {
    const int32_t id = manager_->Acquire("art/wall.png", false, 2);
    ASSERT_NE(id, -1);
    EXPECT_EQ(manager_->Acquire("ART\\WALL.PNG", false, 2), id);
    EXPECT_EQ(manager_->Get(id)->owner(), this);
    EXPECT_EQ(static_cast<TextureResource*>(manager_->Get(id))->dataTag(), 2u);
    EXPECT_EQ(manager_->Release(id), 1);
    EXPECT_TRUE(Alive(id));
    EXPECT_EQ(manager_->Release(id), 0);
    EXPECT_FALSE(Alive(id));
    EXPECT_EQ(manager_->Find("art/wall.png"), -1);
}

TEST_F(TextureManagerTest, FailedLoadsLeaveNothingAndRetry) {
    EXPECT_EQ(manager_->Acquire("missing.png", false, 2), -1);
    EXPECT_EQ(manager_->Acquire("missing.png", false, 2), -1);
    // A blank that cannot be made (no texels for format 0), then one that can:
    // the second acquire of the name loads afresh.
    EXPECT_EQ(manager_->AcquireBlank("target", 8, 8, 0, 0, 2, false), -1);
    EXPECT_EQ(manager_->entryCount(), 0u);
    const int32_t id = manager_->AcquireBlank("target", 8, 8, kArgb, 0, 5, false);
    ASSERT_NE(id, -1);
    EXPECT_EQ(static_cast<TextureResource*>(manager_->Get(id))->dataTag(), 5u);
    manager_->Release(id);
}

TEST_F(TextureManagerTest, AcquireFromAnOpenEngineFile) {
    MemoryFile stream(EngineTextureFile({}, CountingTexels(32)));
    const int32_t id = manager_->AcquireFromStream("sprite.etx", &stream, true, 3);
    ASSERT_NE(id, -1);
    const auto* texture = static_cast<TextureResource*>(manager_->Get(id));
    EXPECT_EQ(texture->dataTag(), 3u);
    EXPECT_TRUE(texture->pinExempt());
    EXPECT_EQ(manager_->Find("SPRITE.ETX"), id);
    MemoryFile broken(EngineTextureFile({}, {}));
    EXPECT_EQ(manager_->AcquireFromStream("broken.etx", &broken, true, 3), -1);
    EXPECT_EQ(manager_->Find("broken.etx"), -1);
    manager_->Release(id);
}

TEST_F(TextureManagerTest, QueriesOnIdsWithoutTexture) {
    for (int32_t id : {-1, 0, 99}) {
        EXPECT_EQ(manager_->GetTextureSize(id), &kDefaultTextureSize);
        EXPECT_EQ(manager_->GetTextureFlags(id), 0u);
        EXPECT_EQ(manager_->LockTexture(id, 0, 1), nullptr);
        EXPECT_FALSE(manager_->ReshapeTexture(id, TextureSize{1, 1}));
        EXPECT_FALSE(manager_->FindTexture(id).has_value());
        manager_->SetAddressMode(id, 0);
        manager_->UnlockTexture(id);
    }
}

TEST_F(TextureManagerTest, ForwardersActOnTheTexture) {
    const int32_t id = manager_->Acquire("floor.png", false, 2);
    ASSERT_NE(id, -1);
    EXPECT_EQ(manager_->GetTextureSize(id)->width, 4u);
    EXPECT_EQ(manager_->GetTextureFlags(id), kTextureFlagImageFile);
    manager_->SetAddressMode(id, 2);
    const std::optional<TextureBinding> binding = manager_->FindTexture(id);
    ASSERT_TRUE(binding.has_value());
    EXPECT_EQ(binding->deviceTexture, static_cast<TextureResource*>(manager_->Get(id))->header());
    EXPECT_EQ(binding->addressMode, 2u);
    EXPECT_EQ(binding->minFilter, 1u);
    const uint32_t dataSize = static_cast<TextureResource*>(manager_->Get(id))->dataSize();
    EXPECT_NE(manager_->LockTexture(id, 0, dataSize), nullptr);
    manager_->UnlockTexture(id);
    EXPECT_EQ(manager_->LockTexture(id, 0, dataSize + 1), nullptr);
    EXPECT_TRUE(manager_->ReshapeTexture(id, TextureSize{2, 2}));
    EXPECT_EQ(manager_->GetTextureSize(id)->width, 2u);

    // The device layer's view takes and drops the table's references.
    TextureBindingLibrary* bindings = manager_;
    bindings->AddRef(id);
    EXPECT_EQ(manager_->Release(id), 1);
    bindings->Release(id);
    EXPECT_FALSE(Alive(id));
}

TEST_F(TextureManagerTest, RenderTargetPool) {
    bool redraw = false;
    const int32_t first = manager_->AcquireRenderTarget(100, 64, kArgb, -1, &redraw);
    ASSERT_NE(first, -1);
    EXPECT_TRUE(redraw);
    const auto* texture = static_cast<TextureResource*>(manager_->Get(first));
    EXPECT_EQ(texture->width(), 128u);
    EXPECT_EQ(texture->height(), 64u);
    EXPECT_EQ(texture->addressMode(), 0u);
    EXPECT_EQ(texture->flags(), kRenderTargetFlags);
    EXPECT_EQ(texture->dataTag(), kRenderTargetDataTag);

    manager_->ReleaseRenderTargets();  // next frame: the first is still taken
    const int32_t second = manager_->AcquireRenderTarget(100, 64, kArgb, -1, &redraw);
    EXPECT_NE(second, first);
    EXPECT_TRUE(redraw);

    manager_->ReleaseRenderTargets();  // two frames after the first take
    EXPECT_EQ(manager_->AcquireRenderTarget(128, 50, kArgb, -1, &redraw), first);
    EXPECT_TRUE(redraw) << "another caller's target must be drawn again";

    manager_->ReleaseRenderTargets();
    manager_->ReleaseRenderTargets();
    for (const auto& owned : manager_->ownedTextures()) EXPECT_EQ(owned.framesReserved, 0u);
    EXPECT_EQ(manager_->AcquireRenderTarget(100, 64, kArgb, second, &redraw), second);
    EXPECT_FALSE(redraw) << "the preferred target comes back as it was";
    EXPECT_EQ(manager_->AcquireRenderTarget(100, 64, kArgb, second, &redraw), first)
        << "a preferred target still taken is passed over";
    EXPECT_TRUE(redraw);

    // Other sizes and formats get targets of their own.
    manager_->ReleaseRenderTargets();
    manager_->ReleaseRenderTargets();
    const int32_t wide = manager_->AcquireRenderTarget(200, 64, kArgb, -1, &redraw);
    const int32_t other = manager_->AcquireRenderTarget(100, 64, kXrgb, -1, &redraw);
    EXPECT_NE(wide, first);
    EXPECT_NE(wide, second);
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    EXPECT_EQ(manager_->ownedTextures().size(), 4u);
    EXPECT_EQ(manager_->GetObject(wide)->name(), "<render target 2>");
}

TEST_F(TextureManagerTest, ShutdownReleasesThePoolOnce) {
    bool redraw = false;
    const int32_t target = manager_->AcquireRenderTarget(32, 32, kArgb, -1, &redraw);
    TextureResource* texture = static_cast<TextureResource*>(manager_->Get(target));
    texture->AddRef();  // a holder outside the table keeps it countable
    manager_->Shutdown();
    EXPECT_EQ(texture->count(), 1);
    EXPECT_TRUE(manager_->ownedTextures().empty());
    EXPECT_FALSE(manager_->ready());
    manager_->Shutdown();  // safe twice
    texture->Release();
}

TEST_F(TextureManagerTest, DeferredReleaseWindow) {
    const int32_t before = manager_->Acquire("floor.png", false, 2);
    ASSERT_NE(before, -1);
    manager_->BeginDeferredRelease();
    EXPECT_EQ(manager_->Release(before), 1) << "frozen inside the window";
    const int32_t inside = manager_->Acquire("art/wall.png", false, 2);
    const int32_t persistent = manager_->AcquireBlank("kept", 8, 8, kArgb, 0, 2, true);
    bool redraw = false;
    const int32_t target = manager_->AcquireRenderTarget(32, 32, kArgb, -1, &redraw);
    ASSERT_NE(inside, -1);
    manager_->EndDeferredRelease();

    // Made inside the window: out of the index, but its holder keeps it.
    EXPECT_EQ(manager_->Find("art/wall.png"), -1);
    EXPECT_TRUE(Alive(inside));
    const int32_t again = manager_->Acquire("art/wall.png", false, 2);
    EXPECT_NE(again, inside) << "a later acquire loads afresh";
    EXPECT_EQ(manager_->Release(inside), 0);
    EXPECT_FALSE(Alive(inside));
    EXPECT_EQ(manager_->GetTextureSize(inside), &kDefaultTextureSize);

    EXPECT_EQ(manager_->Find("floor.png"), before);
    EXPECT_EQ(manager_->Find("kept"), persistent);
    EXPECT_EQ(manager_->Find("<render target 0>"), target);
    EXPECT_EQ(manager_->Release(before), 0);
    manager_->Release(again);
    manager_->Release(persistent);
}

}  // namespace
}  // namespace game::testing
