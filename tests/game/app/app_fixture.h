// The engine singletons over an empty game folder for the length of a test,
// and a GameApp initialised on them whose mode a test can replace with a
// RecordingMode.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "game/app/app_mode.h"
#include "game/app/game_app.h"
#include "game/app/singletons.h"
#include "game/app/startup_settings.h"
#include "game/engine/files/file_system.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "tests/support/sample_shaders.h"
#include "tests/support/temp_folder.h"

namespace game {

// A mode that counts its steps and answers the end queries as told.
class RecordingMode : public AppMode {
public:
    explicit RecordingMode(GameApp* owner, bool* destroyed = nullptr)
        : AppMode(owner), destroyed_(destroyed) {}
    ~RecordingMode() override {
        if (destroyed_ != nullptr) *destroyed_ = true;
    }
    int32_t GetKind() const override { return kind; }
    void Step(float) override { ++steps; }
    bool ShouldEndLoop() const override { return endLoop; }
    bool ShouldEndLoopAlt() const override { return endLoopAlt; }

    int32_t kind = kModeGameFlowController;
    int steps = 0;
    bool endLoop = false;
    bool endLoopAlt = false;

private:
    bool* destroyed_;
};

class SingletonsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test_support::WriteSampleShaders(game_.path()));
        xapi::SetGameFolder(game_.path());
        ASSERT_TRUE(CreateSingletons());
    }
    void TearDown() override {
        DestroySingletons();
        xapi::SetGameFolder({});
    }

    test_support::TempFolder game_;
};

class AppFixture : public SingletonsFixture {
protected:
    void SetUp() override {
        SingletonsFixture::SetUp();
        WriteStartupDefaults(settings_);
        settings_.startModeKind = kModeMenuController;
        ASSERT_TRUE(app_.Init(settings_));
    }
    void TearDown() override {
        app_.Shutdown();
        SingletonsFixture::TearDown();
    }
    // Replaces the current mode (and any request) with a RecordingMode.
    RecordingMode& UseRecordingMode(bool* destroyed = nullptr) {
        app_.DestroyMode();
        app_.pendingMode = 0;
        auto* mode = new (kMemoryTagGameObject) RecordingMode(&app_, destroyed);
        app_.currentMode = mode;
        return *mode;
    }

    StartupSettings settings_;
    GameApp app_;
};

}  // namespace game
