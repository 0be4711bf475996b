#include <gtest/gtest.h>

#include <atomic>

#include "platform/xapi/kernel/thread_api.h"
#include "runtime/core/core_constants.h"
#include "runtime/kernel/kernel_constants.h"
#include "tests/runtime/core/runtime_fixture.h"

namespace kiv::testing {
namespace {

using wobblecrest::tools::DemoXexSpec;
using wobblecrest::tools::WriteXex;

using LaunchTest = RuntimeFixture;

std::atomic<bool> g_after_leaving{false};

// A start-up that leaves the title the way the game's main does at its end.
void LeavingEntry(PPCContext& ctx, uint8_t*) {
    xapi::XLaunchNewImage("game:\\dash.xex", 0);
    g_after_leaving = true;
    ctx.r3 = 9;
}

const PPCFuncMapping kLeavingTable[] = {{kEntry, LeavingEntry}, {0, nullptr}};

TEST_F(LaunchTest, MainThreadRunsTheEntryOnceOnItsOwnGuestStack) {
    SetUpRuntime();
    WriteImage("default.xex", WriteXex(DemoXexSpec()));
    ASSERT_EQ(runtime_->LoadXexImage("game:\\default.xex"), kStatusSuccess);

    kernel::object_ref<system::XThread> thread = runtime_->PrepareModuleLaunch();
    ASSERT_TRUE(thread);
    // Suspended until resumed.
    const int64_t no_wait = 0;
    EXPECT_EQ(thread->Wait(0, 0, false, &no_wait), kernel::kStatusTimeout);
    EXPECT_EQ(g_entry_record.runs.load(), 0);

    EXPECT_EQ(thread->Resume(), kernel::kStatusSuccess);
    EXPECT_EQ(thread->Wait(0, 0, false, nullptr), kernel::kStatusSuccess);
    EXPECT_EQ(g_entry_record.runs.load(), 1);
    EXPECT_EQ(thread->exit_code(), 7u);
    EXPECT_EQ(g_entry_record.argument.load(), kMainThreadStartArgument);
    const uint64_t sp = g_entry_record.stack_pointer.load();
    EXPECT_GT(sp, thread->stack_base());
    EXPECT_LE(sp, uint64_t{thread->stack_base()} + kMainThreadStackSize);
}

TEST_F(LaunchTest, NoThreadWithoutAnEntryFunction) {
    SetUpRuntime();
    EXPECT_FALSE(runtime_->PrepareModuleLaunch());  // nothing loaded yet

    auto spec = DemoXexSpec();
    spec.entry_point = kEntry + 4;  // not in the function table
    WriteImage("default.xex", WriteXex(spec));
    ASSERT_EQ(runtime_->LoadXexImage("game:\\default.xex"), kStatusSuccess);
    EXPECT_FALSE(runtime_->PrepareModuleLaunch());
}

TEST_F(LaunchTest, NoThreadOnceTheTitleIsTerminated) {
    SetUpRuntime();
    WriteImage("default.xex", WriteXex(DemoXexSpec()));
    ASSERT_EQ(runtime_->LoadXexImage("game:\\default.xex"), kStatusSuccess);
    runtime_->kernel_state()->TerminateTitle();
    EXPECT_FALSE(runtime_->PrepareModuleLaunch());
    EXPECT_EQ(g_entry_record.runs.load(), 0);
}

TEST_F(LaunchTest, LeavingTheTitleEndsTheMainThreadForItsWaiter) {
    ASSERT_EQ(runtime_->Setup(TestImageInfo(kLeavingTable), RuntimeConfig{}), kStatusSuccess);
    WriteImage("default.xex", WriteXex(DemoXexSpec()));
    ASSERT_EQ(runtime_->LoadXexImage("game:\\default.xex"), kStatusSuccess);
    kernel::object_ref<system::XThread> thread = runtime_->PrepareModuleLaunch();
    ASSERT_TRUE(thread);
    g_after_leaving = false;
    thread->Resume();
    EXPECT_EQ(thread->Wait(0, 0, false, nullptr), kernel::kStatusSuccess);
    EXPECT_EQ(thread->exit_code(), 0u);
    EXPECT_FALSE(g_after_leaving.load());
}

}  // namespace
}  // namespace kiv::testing

namespace kiv::testing {
namespace {

// An image names its own entry address; the program binds it to its start-up
// unless the function table gives that address to another function.
TEST_F(LaunchTest, TheImagesEntryRunsTheProgramsStartUpUnlessAnotherFunctionHoldsIt) {
    constexpr uint32_t kForeignEntry = 0x82100000;
    const struct {
        const char* name;
        uint32_t entry;
        uint32_t status;
    } cases[] = {
        {"an address the table lacks", kForeignEntry, kStatusSuccess},
        {"the start-up's own address", kEntry, kStatusSuccess},
        {"another function's address", kOtherFunction, kStatusConflictingAddresses},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_entry_record.runs = 0;
        runtime_.reset();
        runtime_ = std::make_unique<Runtime>(root_, root_ / "user", root_ / "update",
                                             root_ / "cache", root_ / "metadata");
        SetUpRuntime();
        runtime_->kernel_state()->SetEntryFunction(RecordingEntry);
        auto spec = DemoXexSpec();
        spec.entry_point = c.entry;
        WriteImage("default.xex", WriteXex(spec));
        ASSERT_EQ(runtime_->LoadXexImage("game:\\default.xex"), c.status);
        kernel::object_ref<system::XThread> thread = runtime_->PrepareModuleLaunch();
        if (c.status != kStatusSuccess) {
            EXPECT_FALSE(thread);
            // The other function keeps its address.
            EXPECT_EQ(runtime_->function_dispatcher()->Find(kOtherFunction), OtherFunction);
            continue;
        }
        ASSERT_TRUE(thread);
        EXPECT_EQ(thread->name(), kMainThreadName);
        thread->Resume();
        thread->Wait(0, 0, false, nullptr);
        EXPECT_EQ(g_entry_record.runs.load(), 1);
    }
}

}  // namespace
}  // namespace kiv::testing
