// The setup screen's states, worker and clicks, drawn in an ImGui context of
// the test's own (no display needed).
#include "host/setup/setup_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "fake_unpack.h"
#include "headless_imgui.h"
#include "host/setup/setup_constants.h"
#include "host/setup/setup_layout.h"

namespace wobblecrest {
namespace {

using testing::FakeUnpack;
using testing::HeadlessImGui;

constexpr float kWidth = 1280;
constexpr float kHeight = 720;

bool WaitForState(const SetupDialog& dialog, SetupState state) {
    for (int i = 0; i < 10000 && dialog.state() != state; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return dialog.state() == state;
}

class SetupDialogTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A worker still waiting must be let go before the dialog joins it.
        if (dialog_ && dialog_->state() == SetupState::kWorking) unpack_.Finish(false);
        dialog_.reset();
    }

    void Make(SetupActions actions) {
        dialog_ = std::make_unique<SetupDialog>(
            nullptr, nullptr, [this](SetupDialog::Task task) { posted_.push_back(task); },
            [this] { ++continued_; }, [this] { ++quits_; }, std::move(actions));
    }
    void Make() { Make(unpack_.Actions()); }

    void Draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) imgui_.Frame([&] { dialog_->Draw(); });
    }
    void Click(ImVec2 pos) {
        imgui_.Click(pos, [&] { dialog_->Draw(); });
    }
    // Runs what the dialog posted, as the UI loop's next turn would.
    void RunPosted() {
        std::vector<SetupDialog::Task> tasks;
        tasks.swap(posted_);
        for (auto& task : tasks) task();
    }

    // Click targets at 1280 x 720 with ImGui's default font, whose lines are
    // all one font size high (no text here wraps).
    float Line() const { return ImGui::GetIO().Fonts->Fonts[0]->FontSize; }
    float PanelX() const { return setup::ComputeContentFrame(kWidth, kHeight).panel_left + 32; }
    float DropTop() const {
        return setup::ComputeContentFrame(kWidth, kHeight).top + 32 + 2 * Line() + 6 + 24;
    }
    ImVec2 DropZone() const { return ImVec2(PanelX() + 300, DropTop() + 95); }
    ImVec2 Button(bool folder, float error_box = 0) const {
        return ImVec2(PanelX() + (folder ? 500 : 100), DropTop() + 210 + error_box + 22);
    }
    ImVec2 Quit() const { return ImVec2(kWidth - 32 - 4, kHeight - 22); }

    HeadlessImGui imgui_{kWidth, kHeight};
    FakeUnpack unpack_;
    std::unique_ptr<SetupDialog> dialog_;
    std::vector<SetupDialog::Task> posted_;
    int continued_ = 0;
    int quits_ = 0;
};

TEST_F(SetupDialogTest, RunsThroughWorkingToDoneAndContinuesOnce) {
    Make();
    EXPECT_EQ(dialog_->state(), SetupState::kIdle);
    unpack_.SetSteps({{0, 0, ""}, {3 * 1048576, 10 * 1048576, "default.xex"}});
    dialog_->Start("/dumps/4E4C07B3/000D0000/ABCDEF0123456789");
    EXPECT_EQ(dialog_->state(), SetupState::kWorking);
    unpack_.WaitUntilRunning();
    EXPECT_EQ(dialog_->bytes_done(), 3u * 1048576);
    EXPECT_EQ(dialog_->bytes_total(), 10u * 1048576);
    EXPECT_EQ(dialog_->current_file(), "default.xex");
    EXPECT_EQ(dialog_->source_name(), "ABCDEF0123456789");

    // A second path while unpacking is ignored.
    dialog_->Start("/elsewhere/other");
    Draw(2);
    EXPECT_TRUE(posted_.empty());

    unpack_.Finish(true);
    ASSERT_TRUE(WaitForState(*dialog_, SetupState::kDone));
    dialog_->Start("/elsewhere/other");  // ignored once done, too
    EXPECT_EQ(dialog_->state(), SetupState::kDone);
    Draw(5);
    RunPosted();
    Draw(3);
    RunPosted();
    EXPECT_EQ(continued_, 1);
    EXPECT_EQ(unpack_.paths(),
              std::vector<std::string>{"/dumps/4E4C07B3/000D0000/ABCDEF0123456789"});
}

TEST_F(SetupDialogTest, FailureShowsErrorAndANewPathStartsOver) {
    Make();
    unpack_.SetSteps({{8 * 1048576, 9 * 1048576, "data.bin"}});
    dialog_->Start("C:\\dumps\\first");
    unpack_.WaitUntilRunning();
    unpack_.Finish(false, "The package is incomplete or damaged.");
    ASSERT_TRUE(WaitForState(*dialog_, SetupState::kFailed));
    EXPECT_EQ(dialog_->error(), "The package is incomplete or damaged.");
    Draw(2);
    EXPECT_EQ(continued_, 0);

    // The old worker is joined and every trace of the failed run is cleared.
    unpack_.SetSteps({});
    dialog_->Start("/dumps/second");
    EXPECT_EQ(dialog_->state(), SetupState::kWorking);
    EXPECT_EQ(dialog_->error(), "");
    EXPECT_EQ(dialog_->bytes_done(), 0u);
    EXPECT_EQ(dialog_->bytes_total(), 0u);
    EXPECT_EQ(dialog_->current_file(), "");
    EXPECT_EQ(dialog_->source_name(), "second");
    unpack_.WaitUntilRunning();
    unpack_.Finish(true);
    ASSERT_TRUE(WaitForState(*dialog_, SetupState::kDone));
    EXPECT_EQ(unpack_.paths().size(), 2u);
}

// Until the file list has been read there is no total: the bar stays empty
// even when bytes were reported, and fills once the total is known.
TEST_F(SetupDialogTest, BarStaysEmptyUntilTheTotalIsKnown) {
    const float panel_left = setup::ComputeContentFrame(kWidth, kHeight).panel_left;
    auto accent_in_panel = [&] {
        int count = 0;
        const ImDrawData* data = imgui_.Frame([&] { dialog_->Draw(); });
        for (int l = 0; l < data->CmdListsCount; ++l) {
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
                if (v.pos.x >= panel_left && v.col == setup::kAccent) ++count;
            }
        }
        return count;
    };
    Make();
    for (const auto& [step, filled] :
         {std::pair{FakeUnpack::Step{1048576, 0, ""}, false},
          std::pair{FakeUnpack::Step{1048576, 10 * 1048576, "default.xex"}, true}}) {
        unpack_.SetSteps({step});
        dialog_->Start("/dumps/pkg");
        unpack_.WaitUntilRunning();
        EXPECT_EQ(accent_in_panel() > 0, filled) << "total " << step.total;
        unpack_.Finish(false, "again");
        ASSERT_TRUE(WaitForState(*dialog_, SetupState::kFailed));
    }
}

// An unpack that throws (a filesystem error, say) fails the screen instead of
// ending the process from the worker thread; a new path may then start over.
TEST_F(SetupDialogTest, ThrowingUnpackFailsAndCanStartOver) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string error;
    };
    const Case cases[] = {
        {"std exception", [] { throw std::runtime_error("no program folder"); },
         "no program folder"},
        {"other", [] { throw 7; }, setup::kUnpackFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        SetupActions actions = unpack_.Actions();
        actions.unpack = [&](const std::string&, const PackageProgress&, std::string&) -> bool {
            if (++calls == 1) c.raise();
            return true;
        };
        Make(std::move(actions));
        dialog_->Start("/dumps/pkg");
        ASSERT_TRUE(WaitForState(*dialog_, SetupState::kFailed));
        EXPECT_EQ(dialog_->error(), c.error);
        dialog_->Start("/dumps/pkg");
        ASSERT_TRUE(WaitForState(*dialog_, SetupState::kDone));
        EXPECT_EQ(calls, 2);
        dialog_.reset();
    }
}

TEST_F(SetupDialogTest, DestructorWaitsForTheRunningUnpack) {
    Make();
    dialog_->Start("/dumps/pkg");
    unpack_.WaitUntilRunning();
    std::thread finisher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        unpack_.Finish(true);
    });
    dialog_.reset();
    EXPECT_EQ(unpack_.returned(), 1);
    finisher.join();
}

TEST_F(SetupDialogTest, QuitWorksOnlyWhileWaitingForAChoice) {
    struct Case {
        bool start, ok;
        int quits;
    };
    // Idle, Working, Failed, Done.
    const std::optional<Case> cases[] = {std::nullopt, Case{true, false, 0}, Case{true, false, 1},
                                         Case{true, true, 0}};
    for (int i = 0; i < 4; ++i) {
        Make();
        quits_ = 0;
        if (cases[i]) {
            dialog_->Start("/dumps/pkg");
            unpack_.WaitUntilRunning();
            if (i != 1) {
                unpack_.Finish(cases[i]->ok);
                ASSERT_TRUE(
                    WaitForState(*dialog_, cases[i]->ok ? SetupState::kDone : SetupState::kFailed));
            }
        }
        Click(Quit());
        RunPosted();
        EXPECT_EQ(quits_, cases[i] ? cases[i]->quits : 1) << "state " << i;
        TearDown();
    }
}

TEST_F(SetupDialogTest, ChoosersRunBetweenFramesAndStartTheUnpack) {
    std::vector<bool> asked;
    std::string answer = "/dumps/chosen";
    Make(unpack_.Actions([] { return true; },
                         [&](bool folder) {
                             asked.push_back(folder);
                             return answer;
                         }));
    Click(DropZone());
    EXPECT_TRUE(asked.empty()) << "not inside the frame";
    ASSERT_EQ(posted_.size(), 1u);
    answer.clear();  // cancelled: nothing happens
    RunPosted();
    EXPECT_EQ(dialog_->state(), SetupState::kIdle);

    Click(Button(true));
    answer = "/dumps/folder";
    RunPosted();
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog_->state(), SetupState::kWorking);
    unpack_.WaitUntilRunning();
    unpack_.Finish(false, "No Skitterby package was found in that folder.");
    ASSERT_TRUE(WaitForState(*dialog_, SetupState::kFailed));

    // The one-line error box pushes the buttons down.
    Click(Button(false, Line() + 22 + 16));
    answer = "/dumps/file";
    RunPosted();
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));
    unpack_.WaitUntilRunning();
    EXPECT_EQ(unpack_.paths(), (std::vector<std::string>{"/dumps/folder", "/dumps/file"}));
}

TEST_F(SetupDialogTest, PostedChooserDoesNothingOnceTheDialogIsGone) {
    bool asked = false;
    Make(unpack_.Actions([] { return true; },
                         [&](bool) {
                             asked = true;
                             return std::string("/dumps/x");
                         }));
    Click(DropZone());
    dialog_.reset();
    RunPosted();
    EXPECT_FALSE(asked);
}

TEST_F(SetupDialogTest, WithoutADesktopChooserTheScreenBrowsesItself) {
    bool asked = false;
    Make(unpack_.Actions([] { return false; },
                         [&](bool) {
                             asked = true;
                             return std::string();
                         }));
    Click(Button(true));
    RunPosted();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(dialog_->browser().is_open());
    EXPECT_TRUE(dialog_->browser().folder_mode());
    Draw(2);  // the modal browser draws over the screen
    EXPECT_TRUE(dialog_->browser().is_open());
}

// Every text stays in its column: the left column's text left of the panel,
// the panel's text inside the panel, whatever the state and window width.
TEST_F(SetupDialogTest, TextStaysInsideItsColumnAndPanel) {
    Make();
    const std::string long_error(400, 'e');
    for (const float width : {1280.0f, 948.0f, 700.0f}) {
        for (const bool failed : {false, true}) {
            if (failed && dialog_->state() != SetupState::kFailed) {
                unpack_.SetSteps({});
                dialog_->Start("/dumps/pkg");
                unpack_.WaitUntilRunning();
                unpack_.Finish(false, long_error + " " + long_error);
                ASSERT_TRUE(WaitForState(*dialog_, SetupState::kFailed));
            }
            ImGui::GetIO().DisplaySize = ImVec2(width, kHeight);
            const ImDrawData* data = imgui_.Frame([&] { dialog_->Draw(); });
            const setup::ContentFrame frame = setup::ComputeContentFrame(width, kHeight);
            const float column_right = frame.left + 360;
            const float panel_right = frame.panel_left + frame.panel_width;
            for (int l = 0; l < data->CmdListsCount; ++l) {
                for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
                    if (v.pos.y <= 60 || v.pos.y >= kHeight - 48) continue;  // header, footer
                    const bool in_column = frame.wide && v.pos.x <= column_right + 1;
                    const bool in_panel =
                        v.pos.x >= frame.panel_left - 1 && v.pos.x <= panel_right + 1;
                    ASSERT_TRUE(in_column || in_panel)
                        << "width " << width << (failed ? " failed" : " idle") << ": vertex at "
                        << v.pos.x << "," << v.pos.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace wobblecrest
