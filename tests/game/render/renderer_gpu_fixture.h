// A renderer on a real OpenGL device; tests skip without a display. The game
// folder holds the demo's shaders and whatever a test adds in WriteGameFiles
// before the FileSystem starts; the renderer makes the one device itself and
// is destroyed at the end of every test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "device_fixture.h"
#include "game/render/renderer.h"
#include "tests/game/render/renderer_fixture.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game::testing {

class RendererGpuTest : public d3d::testing::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        d3d::D3DDevice_Release(device_);
        device_ = nullptr;
        files_ = std::make_unique<GameFileSystem>();
        ASSERT_TRUE(files_->ready());
        ASSERT_TRUE(test_support::WriteSampleShaders(files_->game().path()));
        WriteGameFiles();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(files_->Start());
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(d3d::testing::kSide, d3d::testing::kSide)));
        r_ = Renderer::Get();
        device_ = r_->device;
    }
    void TearDown() override {
        // The renderer releases its own device.
        if (Renderer::Get() != nullptr) device_ = nullptr;
        DestroyRenderer();
        r_ = nullptr;
        files_.reset();
        DeviceTest::TearDown();
    }

    virtual void WriteGameFiles() {}
    // The demo's samples/<folder> as "<folder>.pak" in the game folder.
    void WriteSampleArchive(const char* folder) {
        std::string archive;
        std::string error;
        ASSERT_TRUE(wobblecrest::tools::ArchiveFolder(
            std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / folder, archive, error))
            << error;
        files_->game().Write(std::string(folder) + wobblecrest::tools::kGameArchiveExtension,
                             archive);
    }

    Renderer* r_ = nullptr;
    std::unique_ptr<GameFileSystem> files_;
};

// Whether the pixel shows the colour 0xRRGGBB, each channel within 8.
inline bool Shows(const d3d::testing::Picture& picture, uint32_t x, uint32_t y, uint32_t rgb) {
    const std::array<uint8_t, 4> p = picture.At(x, y);
    for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - static_cast<int>((rgb >> (16 - 8 * c)) & 0xFF)) > 8) return false;
    }
    return true;
}

}  // namespace game::testing
