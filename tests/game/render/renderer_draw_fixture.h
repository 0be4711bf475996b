// The renderer on a real OpenGL device (the test skips without a display),
// over a game folder holding the demo's shaders and fonts, at kSide by kSide
// pixels. The renderer makes the device itself and is destroyed after each
// test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "device_fixture.h"
#include "game/render/renderer.h"
#include "tests/game/render/renderer_fixture.h"

namespace game::testing {

class RendererDrawTest : public d3d::testing::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The renderer makes the one device itself.
        d3d::D3DDevice_Release(device_);
        device_ = nullptr;
        files_ = std::make_unique<GameFileSystem>();
        ASSERT_TRUE(files_->ready());
        ASSERT_TRUE(test_support::WriteSampleShaders(files_->game().path()));
        ASSERT_TRUE(files_->Start());
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(d3d::testing::kSide, d3d::testing::kSide)));
        device_ = Renderer::Get()->device;
        ASSERT_NE(device_->renderer, nullptr);
    }
    void TearDown() override {
        if (Renderer::Get() != nullptr) device_ = nullptr;
        DestroyRenderer();
        files_.reset();
        DeviceTest::TearDown();
    }
    std::unique_ptr<GameFileSystem> files_;
};

}  // namespace game::testing
