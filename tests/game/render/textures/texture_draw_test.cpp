// Textures of the texture manager drawn on a real OpenGL device (skipped
// without a display): a loader thread acquires textures while this thread
// presents frames drawing them; a tiled format code and its linear twin
// draw the same; every sample texture form draws.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "device_fixture.h"
#include "game/render/textures/texture_manager.h"
#include "platform/d3d/render_state.h"
#include "platform/d3d/resource.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/platform/d3dx/image_writers.h"
#include "tests/support/game_file_system.h"

namespace game::testing {
namespace {

constexpr uint32_t kTextures = 24;
constexpr uint32_t kSide = 8;
constexpr uint32_t kArgb = 6;
constexpr uint32_t kClear = 0xFFFF00FF;

uint32_t ColorOf(uint32_t i) {
    return 0xFF000000u | ((i * 53u + 40u) & 0xFFu) << 16 | ((i * 97u + 10u) & 0xFFu) << 8 |
           ((i * 29u + 200u) & 0xFFu);
}

std::string ImageName(uint32_t i) { return "image" + std::to_string(i) + ".png"; }

std::string SolidPng(uint32_t argb) {
    std::vector<uint8_t> rgb;
    for (uint32_t i = 0; i < kSide * kSide; ++i) {
        rgb.insert(rgb.end(), {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                               static_cast<uint8_t>(argb)});
    }
    const std::vector<uint8_t> png = d3dx::testing_support::WritePng(kSide, kSide, false, rgb);
    return {png.begin(), png.end()};
}

class TextureDrawTest : public d3d::testing::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(files_.ready());
    }
    void TearDown() override {
        if (manager_) {
            d3d::D3DDevice_SetTexture(device_, 0, nullptr);
            d3d::D3DDevice_Present(device_);
            manager_.reset();
        }
        DeviceTest::TearDown();
    }
    void Start(const std::vector<PackageWriterEntry>& entries) {
        files_.game().Write("textures.pak", BuildPackage(entries));
        ASSERT_TRUE(files_.Start());
        manager_ = std::make_unique<TextureManager>(this);
        ASSERT_TRUE(manager_->Init());
    }
    // The texture drawn over the whole target; the picture presented.
    d3d::testing::Picture Draw(d3d::D3DTexture* texture) {
        d3d::D3DDevice_SetTexture(device_, 0, texture);
        ClearTo(kClear);
        DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
        d3d::testing::Picture picture = PresentAndRead();
        d3d::D3DDevice_SetTexture(device_, 0, nullptr);
        return picture;
    }
    d3d::D3DTexture* DeviceTexture(int32_t id) {
        const std::optional<TextureBinding> binding = manager_->FindTexture(id);
        return binding ? binding->deviceTexture : nullptr;
    }

    GameFileSystem files_;
    std::unique_ptr<TextureManager> manager_;
};

struct Handoff {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<int32_t, uint32_t>> ready;  // id and its colour
    std::deque<int32_t> drawn;                       // for the loader to release
    bool loaderDone = false;
    uint32_t failures = 0;
};

// Even textures are blank ones the loader fills through a lock; odd ones are
// image files decoded on the loader. The loader also gives back what was drawn.
void RunLoader(TextureManager& manager, Handoff& handoff) {
    auto releaseDrawn = [&] {
        std::deque<int32_t> drawn;
        {
            std::lock_guard lock(handoff.mutex);
            drawn.swap(handoff.drawn);
        }
        for (int32_t id : drawn) manager.Release(id);
    };
    for (uint32_t i = 0; i < kTextures; ++i) {
        int32_t id = -1;
        if (i % 2 == 0) {
            id = manager.AcquireBlank(("blank" + std::to_string(i)).c_str(), kSide, kSide, kArgb, 0,
                                      kTextureAcquireTag, false);
            const uint32_t bytes = kSide * kSide * 4;
            if (auto* texels = static_cast<uint32_t*>(manager.LockTexture(id, 0, bytes))) {
                for (uint32_t t = 0; t < kSide * kSide; ++t) texels[t] = ColorOf(i);
                manager.UnlockTexture(id);
            }
        } else {
            id = manager.Acquire(ImageName(i).c_str(), false, kTextureAcquireTag);
        }
        {
            std::lock_guard lock(handoff.mutex);
            if (id == -1) {
                ++handoff.failures;
            } else {
                handoff.ready.emplace_back(id, ColorOf(i));
            }
        }
        handoff.changed.notify_all();
        releaseDrawn();
    }
    {
        std::lock_guard lock(handoff.mutex);
        handoff.loaderDone = true;
    }
    handoff.changed.notify_all();
}

TEST_F(TextureDrawTest, LoaderAcquiresWhileFramesDrawThem) {
    std::vector<PackageWriterEntry> entries;
    for (uint32_t i = 1; i < kTextures; i += 2)
        entries.push_back({ImageName(i), SolidPng(ColorOf(i))});
    Start(entries);
    Handoff handoff;
    std::thread loader(RunLoader, std::ref(*manager_), std::ref(handoff));
    uint32_t drawn = 0;
    for (;;) {
        std::pair<int32_t, uint32_t> next;
        {
            std::unique_lock lock(handoff.mutex);
            handoff.changed.wait(lock,
                                 [&] { return !handoff.ready.empty() || handoff.loaderDone; });
            if (handoff.ready.empty()) break;
            next = handoff.ready.front();
            handoff.ready.pop_front();
        }
        const auto [id, argb] = next;
        const d3d::testing::Picture picture = Draw(DeviceTexture(id));
        for (const auto& [x, y] :
             {std::pair{2u, 2u}, std::pair{d3d::testing::kSide / 2, d3d::testing::kSide / 2},
              std::pair{d3d::testing::kSide - 3, d3d::testing::kSide - 3}}) {
            const auto got = picture.At(x, y);
            EXPECT_EQ(got[0], (argb >> 16) & 0xFF) << "texture " << drawn << " at " << x;
            EXPECT_EQ(got[1], (argb >> 8) & 0xFF) << "texture " << drawn << " at " << x;
            EXPECT_EQ(got[2], argb & 0xFF) << "texture " << drawn << " at " << x;
        }
        {
            std::lock_guard lock(handoff.mutex);
            handoff.drawn.push_back(id);
        }
        ++drawn;
    }
    loader.join();
    for (int32_t id : handoff.drawn) manager_->Release(id);
    EXPECT_EQ(handoff.failures, 0u);
    EXPECT_EQ(drawn, kTextures);
    for (uint32_t i = 0; i < manager_->entryCount(); ++i)
        EXPECT_EQ(manager_->Get(static_cast<int32_t>(i)), nullptr) << "every texture released";
}

TEST_F(TextureDrawTest, TiledCodeAndLinearTwinDrawTheSame) {
    Start({});
    const int32_t id = manager_->AcquireBlank("pattern", 2, 2, kArgb, 0, kTextureAcquireTag, false);
    ASSERT_NE(id, -1);
    const uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    auto* row0 = static_cast<uint8_t*>(manager_->LockTexture(id, 0, 16));
    ASSERT_NE(row0, nullptr);
    d3d::D3DTexture* tiled = DeviceTexture(id);
    ASSERT_EQ(tiled->format, d3d::kFormatA8R8G8B8);
    ASSERT_NE(tiled->format & d3d::kFormatTiledBit, 0u);
    std::memcpy(row0, texels, 8);
    std::memcpy(row0 + tiled->pitch, texels + 2, 8);
    manager_->UnlockTexture(id);

    d3d::D3DTexture linear;
    d3d::XGSetTextureHeader(2, 2, 1, 0, d3d::kFormatLinA8R8G8B8, 0, 0, 0, 0, &linear, nullptr,
                            nullptr);
    d3d::XGOffsetResourceAddress(&linear, tiled->texels);
    const d3d::testing::Picture fromTiled = Draw(tiled);
    const d3d::testing::Picture fromLinear = Draw(&linear);
    EXPECT_EQ(fromTiled.rgba, fromLinear.rgba);
    const auto corner = fromTiled.At(0, 0);
    EXPECT_GE(corner[0], 128);  // the red texel at the top left
    d3d::D3DResource_BlockUntilNotBusy(&linear);
    manager_->Release(id);
}

TEST_F(TextureDrawTest, EverySampleTextureFormDraws) {
    std::vector<PackageWriterEntry> entries;
    for (const auto& file : std::filesystem::directory_iterator(KIV_SAMPLE_TEXTURES_DIR)) {
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        entries.push_back({file.path().filename().string(), bytes.str()});
    }
    Start(entries);
    // By the names drawing code would use: the packed form wins for tile and stripes.
    for (const char* name : {"checker.png", "sky.jpg", "moss.dds", "brick.dds", "water.dds",
                             "tile.png", "stripes.png"}) {
        const int32_t id = manager_->Acquire(name, false, kTextureAcquireTag);
        ASSERT_NE(id, -1) << name;
        const d3d::testing::Picture picture = Draw(DeviceTexture(id));
        const auto centre = picture.At(d3d::testing::kSide / 2 + 1, d3d::testing::kSide / 2 + 1);
        EXPECT_FALSE(centre[0] == 255 && centre[1] == 0 && centre[2] == 255)
            << name << " left the clear colour";
        manager_->Release(id);
    }
}

}  // namespace
}  // namespace game::testing
