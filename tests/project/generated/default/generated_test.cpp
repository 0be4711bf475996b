// The program's image description, function table, trap handler and the
// counting swap wrapper, exercised through the runtime's own lookups.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/d3d/swap.h"
#include "project/generated/default/game_entry.h"
#include "project/generated/default/image_constants.h"
#include "project/generated/default/image_info.h"
#include "project/generated/default/ppc_trap.h"
#include "project/generated/default/swap_wrapper.h"
#include "runtime/core/core_constants.h"
#include "runtime/core/kernel_state.h"
#include "runtime/core/runtime.h"
#include "runtime/guest/function_table.h"
#include "runtime/guest/guest_memory.h"
#include "runtime/guest/indirect_call.h"
#include "runtime/ui/frame_counter.h"
#include "tests/runtime/guest/capture_sink.h"
#include "tools/xex_writer/demo_image_constants.h"
#include "tools/xex_writer/xex_writer.h"

namespace wobblecrest {
namespace {

TEST(ImageInfoTest, DescribesThisProgram) {
    EXPECT_EQ(kImageInfo.code_base, 0x820A0000u);
    EXPECT_EQ(kImageInfo.code_size, 0x3F81CCu);
    EXPECT_EQ(kImageInfo.image_base, 0x82000000u);
    EXPECT_EQ(kImageInfo.image_size, 0x550000u);
    EXPECT_EQ(kImageInfo.function_table, kFunctionTable);
    EXPECT_FALSE(kImageInfo.init_guest_heap);
}

// The program binds whatever entry address an image names to GameEntry; an
// image whose entry is another function of the program does not load.
TEST(ImageInfoTest, AnImagesEntryBindsToTheGamesStartUpUnlessAnotherFunctionHoldsIt) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("wobblecrest_entry_" + std::to_string(::getpid()));
    const struct {
        const char* name;
        uint32_t entry;
        uint32_t status;
    } cases[] = {
        {"its own address", 0x82100000, kiv::kStatusSuccess},
        {"the swap routine's", d3d::kSwapRoutineAddress, kiv::kStatusConflictingAddresses},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(root);
        auto runtime = std::make_unique<kiv::Runtime>(root, root / "user", root / "update",
                                                      root / "cache", root / "metadata");
        ASSERT_EQ(runtime->Setup(kImageInfo, kiv::RuntimeConfig{}), kiv::kStatusSuccess);
        ASSERT_NE(kImageInfo.post_setup, nullptr);
        kImageInfo.post_setup(runtime->kernel_state());
        tools::XexSpec spec = tools::DemoXexSpec();
        spec.entry_point = c.entry;
        std::string error;
        ASSERT_TRUE(tools::WriteFile(root / "default.xex", tools::WriteXex(spec), error)) << error;
        EXPECT_EQ(runtime->LoadXexImage("game:\\default.xex"), c.status);
        if (c.status == kiv::kStatusSuccess) {
            EXPECT_EQ(runtime->function_dispatcher()->Find(c.entry), GameEntry);
        } else {
            EXPECT_EQ(runtime->function_dispatcher()->Find(c.entry), D3DDevice_Swap);
        }
        runtime.reset();
        std::filesystem::remove_all(root);
    }
}

TEST(ImageInfoTest, FunctionTableIsSortedUniqueTerminatedAndInCode) {
    const auto entries = kiv::runtime::TableEntries(kFunctionTable);
    ASSERT_FALSE(entries.empty());
    EXPECT_TRUE(kiv::runtime::IsWellFormedTable(entries));
    // The terminator follows the last entry.
    EXPECT_EQ(entries.data()[entries.size()].guest, 0u);
    EXPECT_EQ(entries.data()[entries.size()].host, nullptr);
    for (const PPCFuncMapping& entry : entries) {
        EXPECT_GE(entry.guest, kImageInfo.code_base);
        EXPECT_LT(entry.guest, uint64_t{kImageInfo.code_base} + kImageInfo.code_size);
    }
    EXPECT_EQ(kiv::runtime::FindFunction(entries, d3d::kSwapRoutineAddress), D3DDevice_Swap);
    // The runtime starts the game's main thread at the image's entry point.
    EXPECT_EQ(kiv::runtime::FindFunction(entries, kEntryPoint), GameEntry);
    EXPECT_EQ(tools::kDemoEntryPoint, kEntryPoint);
}

class SwapWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        memory_ = kiv::guest::GuestMemory::Reserve();
        ASSERT_NE(memory_, nullptr);
        base_ = memory_->base();
        kiv::runtime::RegisterImage(kImageInfo);
        kiv::runtime::FillIndirectCallTable(base_, kImageInfo);
        kiv::ui::ResetFrameCounterForTesting(nullptr);
    }
    std::unique_ptr<kiv::guest::GuestMemory> memory_;
    uint8_t* base_ = nullptr;
    PPCContext ctx_{};
};

TEST_F(SwapWrapperTest, EachRouteCountsExactlyOneFrame) {
    ctx_.r3 = 0x1234;
    D3DDevice_Swap(ctx_, base_);
    EXPECT_EQ(kiv::ui::GetFrameStats().frame_count, 1u);
    EXPECT_EQ(ctx_.r3, 0x1234u);

    PPCFunc* resolved = kiv::runtime::ResolveIndirectFunction(d3d::kSwapRoutineAddress);
    ASSERT_EQ(resolved, D3DDevice_Swap);
    resolved(ctx_, base_);
    EXPECT_EQ(kiv::ui::GetFrameStats().frame_count, 2u);

    // The game's indirect call through the table.
    kiv::runtime::CallIndirect(ctx_, base_, d3d::kSwapRoutineAddress, 0x82100004);
    EXPECT_EQ(kiv::ui::GetFrameStats().frame_count, 3u);
    EXPECT_EQ(ctx_.lr, 0x82100004u);
}

class TrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        memory_ = kiv::guest::GuestMemory::Reserve();
        ASSERT_NE(memory_, nullptr);
        base_ = memory_->base();
        sink_ = kiv::test::CaptureSink::Install({"cpu"});
    }
    void Put(uint32_t address, std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            kiv::guest::StoreU8(base_, address + static_cast<uint32_t>(i),
                                static_cast<uint8_t>(text[i]));
        }
    }
    std::unique_ptr<kiv::guest::GuestMemory> memory_;
    uint8_t* base_ = nullptr;
    std::shared_ptr<kiv::test::CaptureSink> sink_;
    PPCContext ctx_{};
};

TEST_F(TrapTest, LogTable) {
    Put(0x40001000, "hello trap!");
    struct Case {
        uint16_t type;
        uint64_t r3, r4;
        spdlog::level::level_enum level;
        const char* text;  // null: nothing logged
    };
    const Case cases[] = {
        {0, 0, 0, spdlog::level::warn, "tw/td trap hit (type 0)"},
        {22, 0, 0, spdlog::level::warn, "tw/td trap hit (type 22)"},
        // Only the low 32 bits of r3 and the low 16 of r4 count.
        {20, 0xFFFFFFFF40001000ull, 0x10005, spdlog::level::debug, "(service trap) hello"},
        {26, 0x40001006, 5, spdlog::level::debug, "(service trap) trap!"},
        {20, 0x40001000, 0, spdlog::level::debug, "(service trap) "},
        {25, 0x40001000, 5, spdlog::level::off, nullptr},
        {1, 0, 0, spdlog::level::warn, "Unknown trap type 1"},
        {0xFFFF, 0, 0, spdlog::level::warn, "Unknown trap type 65535"},
    };
    for (const Case& c : cases) {
        ctx_.r3 = c.r3;
        ctx_.r4 = c.r4;
        ppc_trap(ctx_, base_, c.type);
        const auto records = sink_->Take();
        if (c.text == nullptr) {
            EXPECT_TRUE(records.empty()) << c.type;
            continue;
        }
        ASSERT_EQ(records.size(), 1u) << c.type;
        EXPECT_EQ(records[0].logger, "cpu");
        EXPECT_EQ(records[0].level, c.level) << c.type;
        EXPECT_EQ(records[0].text, c.text) << c.type;
    }
}

TEST_F(TrapTest, ServiceTextStopsAtTheTopOfGuestMemory) {
    Put(0xFFFFFFFD, "abc");
    ctx_.r3 = 0xFFFFFFFD;
    ctx_.r4 = 0xFFFF;
    ppc_trap(ctx_, base_, 20);
    const auto records = sink_->Take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "(service trap) abc");
}

TEST_F(TrapTest, FilteredLevelWritesNothing) {
    spdlog::logger* logger = kiv::GetLoggerRaw(kiv::RegisterLogCategory("cpu"));
    ASSERT_NE(logger, nullptr);
    logger->set_level(spdlog::level::info);
    ctx_.r3 = 0x40001000;
    ctx_.r4 = 3;
    ppc_trap(ctx_, base_, 20);
    ppc_trap(ctx_, base_, 22);
    const auto records = sink_->Take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "tw/td trap hit (type 22)");
    logger->set_level(spdlog::level::trace);
}

}  // namespace
}  // namespace wobblecrest
