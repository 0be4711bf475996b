#include <gtest/gtest.h>

#include "runtime/core/core_constants.h"
#include "runtime/guest/indirect_call.h"
#include "tests/runtime/core/runtime_fixture.h"

namespace kiv::testing {
namespace {

using SetupTest = RuntimeFixture;

TEST_F(SetupTest, RegistersTheTableAndCallsTheFactories) {
    FunctionDispatcher* audio_dispatcher = nullptr;
    bool input_has_window = true;
    kernel::KernelState* initialised = nullptr;
    RuntimeConfig config;
    config.gpu_plugin = "xenos";
    config.audio_system_factory = [&](FunctionDispatcher& dispatcher) {
        audio_dispatcher = &dispatcher;
        return nullptr;
    };
    config.input_system_factory = [&](bool has_window) {
        input_has_window = has_window;
        return nullptr;
    };
    config.kernel_initializer = [&](kernel::KernelState& state) {
        initialised = &state;
        return true;
    };
    ASSERT_EQ(runtime_->Setup(TestImageInfo(), std::move(config)), kStatusSuccess);

    ASSERT_NE(runtime_->kernel_state(), nullptr);
    ASSERT_NE(runtime_->memory_base(), nullptr);
    EXPECT_EQ(initialised, runtime_->kernel_state());
    EXPECT_EQ(audio_dispatcher, runtime_->function_dispatcher());
    EXPECT_FALSE(input_has_window);  // no window was given
    EXPECT_EQ(runtime_->audio_system(), nullptr);
    EXPECT_EQ(runtime_->input_system(), nullptr);
    EXPECT_EQ(runtime_->gpu_plugin(), "xenos");
    EXPECT_EQ(runtime_->kernel_state()->title_id(), 0u);

    // Both lookups of guest code find the table's functions.
    EXPECT_EQ(runtime::ResolveIndirectFunction(kEntry), &RecordingEntry);
    PPCContext ctx{};
    EXPECT_EQ(runtime::LookupIndirect(ctx, runtime_->memory_base(), kOtherFunction),
              &OtherFunction);
    ctx.r3 = 21;
    EXPECT_TRUE(runtime_->function_dispatcher()->Call(ctx, kOtherFunction));
    EXPECT_EQ(ctx.r3, 42u);
    EXPECT_FALSE(runtime_->function_dispatcher()->Call(ctx, kOtherFunction + 4));
    EXPECT_EQ(ctx.r3, 42u);
}

const PPCFuncMapping kEmptyTable[] = {{0, nullptr}};
const PPCFuncMapping kUnsortedTable[] = {
    {kEntry, RecordingEntry}, {kOtherFunction, OtherFunction}, {0, nullptr}};

TEST_F(SetupTest, RefusesBadDescriptionsAndASecondCall) {
    EXPECT_EQ(runtime_->Setup(TestImageInfo(nullptr), {}), kStatusInvalidParameter);
    EXPECT_EQ(runtime_->Setup(TestImageInfo(kEmptyTable), {}), kStatusInvalidParameter);
    EXPECT_EQ(runtime_->Setup(TestImageInfo(kUnsortedTable), {}), kStatusInvalidParameter);
    PPCImageInfo too_high = TestImageInfo();
    too_high.image_base = 0xDF800000;  // the image fits; its indirect-call table does not
    EXPECT_EQ(runtime_->Setup(too_high, {}), kStatusInvalidParameter);
    EXPECT_EQ(runtime_->kernel_state(), nullptr);

    SetUpRuntime();
    EXPECT_EQ(runtime_->Setup(TestImageInfo(), {}), kStatusInvalidDeviceState);
}

TEST_F(SetupTest, FailingKernelInitialiserFailsSetup) {
    RuntimeConfig config;
    config.kernel_initializer = [](kernel::KernelState&) { return false; };
    EXPECT_EQ(runtime_->Setup(TestImageInfo(), std::move(config)), kStatusUnsuccessful);
    WriteImage("default.xex", wobblecrest::tools::WriteXex(wobblecrest::tools::DemoXexSpec()));
    EXPECT_EQ(runtime_->LoadXexImage("game:\\default.xex"), kStatusInvalidDeviceState);
}

TEST_F(SetupTest, TerminateTitleSignalsItsEventOnce) {
    SetUpRuntime();
    kernel::KernelState& state = *runtime_->kernel_state();
    std::atomic<uint32_t> waited{~0u};
    std::thread waiter([&] { waited = state.title_terminated_event().Wait(0, 0, false, nullptr); });
    EXPECT_FALSE(state.is_title_terminated());
    state.TerminateTitle();
    waiter.join();
    EXPECT_EQ(waited.load(), kernel::kStatusSuccess);
    EXPECT_TRUE(state.is_title_terminated());
    state.TerminateTitle();
    EXPECT_TRUE(state.title_terminated_event().signalled());
}

}  // namespace
}  // namespace kiv::testing
