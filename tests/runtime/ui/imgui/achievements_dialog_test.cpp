// The achievement dialogs in a plain ImGui frame (no window or GL needed):
// the toast shows each unlock in turn; the overlay re-reads the list after
// an unlock and unregisters its callback when closed.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <map>
#include <mutex>

#include "runtime/ui/imgui/achievement_notification_dialog.h"
#include "runtime/ui/imgui/achievements_overlay_dialog.h"
#include "runtime/ui/imgui/imgui_constants.h"

namespace kiv::ui {
namespace {

class FakeAchievements final : public AchievementSource {
public:
    std::vector<AchievementInfo> ListAchievements() const override {
        ++list_calls;
        return list;
    }
    uint64_t RegisterNotificationCallback(NotificationCallback callback) override {
        callbacks[next_id] = std::move(callback);
        return next_id++;
    }
    void UnregisterCallback(uint64_t id) override { callbacks.erase(id); }
    void Unlock(uint32_t index) {
        list[index].unlocked = true;
        for (auto& [id, cb] : callbacks) {
            cb(AchievementEvent{list[index]});
        }
    }

    std::vector<AchievementInfo> list{{1, "First", "Do a thing", 10, false, nullptr},
                                      {2, "Second", "Do another", 20, false, nullptr}};
    std::map<uint64_t, NotificationCallback> callbacks;
    uint64_t next_id = 1;
    mutable int list_calls = 0;
};

class HeadlessImGui : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(640, 480);
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(context_); }
    // One frame of `seconds` drawing the dialog.
    void Frame(ImGuiDialog& dialog, float seconds) {
        ImGui::GetIO().DeltaTime = seconds;
        ImGui::NewFrame();
        dialog.Draw();
        ImGui::Render();
    }
    static bool WindowShown(const char* name) {
        ImGuiWindow* window = ImGui::FindWindowByName(name);
        return window != nullptr && window->Active;
    }

    ImGuiContext* context_ = nullptr;
};

TEST_F(HeadlessImGui, ToastShowsEachUnlockInTurn) {
    AchievementToastDialog toast(nullptr, nullptr);
    Frame(toast, 0.1f);
    EXPECT_FALSE(WindowShown("##kiv_achievement_toast"));

    FakeAchievements source;
    toast.Notify(AchievementEvent{source.list[0]});
    toast.Notify(AchievementEvent{source.list[1]});
    Frame(toast, 0.1f);
    EXPECT_TRUE(WindowShown("##kiv_achievement_toast"));
    EXPECT_EQ(toast.pending(), 1u);
    Frame(toast, static_cast<float>(kToastSeconds) / 2);
    EXPECT_EQ(toast.pending(), 1u) << "the first is still shown";
    Frame(toast, static_cast<float>(kToastSeconds));
    EXPECT_EQ(toast.pending(), 0u) << "the second replaced it";
    EXPECT_TRUE(WindowShown("##kiv_achievement_toast"));
    Frame(toast, static_cast<float>(kToastSeconds));
    Frame(toast, 0.1f);
    EXPECT_FALSE(WindowShown("##kiv_achievement_toast"));
}

TEST_F(HeadlessImGui, OverlayRereadsAfterUnlockAndUnregistersWhenClosed) {
    FakeAchievements source;
    {
        AchievementsOverlayDialog overlay(nullptr, nullptr, &source);
        EXPECT_EQ(source.callbacks.size(), 1u);
        Frame(overlay, 0.1f);
        Frame(overlay, 0.1f);
        EXPECT_EQ(source.list_calls, 1) << "read once while nothing changes";
        EXPECT_TRUE(WindowShown("Achievements##kiv_achievements"));
        source.Unlock(1);
        Frame(overlay, 0.1f);
        EXPECT_EQ(source.list_calls, 2);
    }
    EXPECT_TRUE(source.callbacks.empty());
}

}  // namespace
}  // namespace kiv::ui
