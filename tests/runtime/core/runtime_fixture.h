// A game data root in a temporary folder, a tiny function table whose entry
// function records its runs, and an image description around it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "project/generated/default/image_constants.h"
#include "runtime/core/runtime.h"
#include "tools/xex_writer/demo_image_constants.h"
#include "tools/xex_writer/xex_writer.h"

namespace kiv::testing {

inline constexpr uint32_t kEntry = wobblecrest::tools::kDemoEntryPoint;
inline constexpr uint32_t kOtherFunction = wobblecrest::kCodeBase + 0x100;

struct EntryRecord {
    std::atomic<int> runs{0};
    std::atomic<uint64_t> stack_pointer{0};
    std::atomic<uint64_t> argument{~0ull};
};
inline EntryRecord g_entry_record;

inline void RecordingEntry(PPCContext& ctx, uint8_t*) {
    g_entry_record.stack_pointer = ctx.r1;
    g_entry_record.argument = ctx.r3;
    g_entry_record.runs.fetch_add(1);
    ctx.r3 = 7;  // the thread's exit code
}

// Doubles r3.
inline void OtherFunction(PPCContext& ctx, uint8_t*) { ctx.r3 *= 2; }

inline const PPCFuncMapping kTable[] = {
    {kOtherFunction, OtherFunction},
    {kEntry, RecordingEntry},
    {0, nullptr},
};

inline PPCImageInfo TestImageInfo(const PPCFuncMapping* table = kTable) {
    return PPCImageInfo{
        .code_base = wobblecrest::kCodeBase,
        .code_size = wobblecrest::kCodeSize,
        .image_base = wobblecrest::kImageBase,
        .image_size = wobblecrest::kImageSize,
        .function_table = table,
        .init_guest_heap = false,
        .post_setup = nullptr,
        .reserved = {},
    };
}

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("kiv_core_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        runtime_ = std::make_unique<Runtime>(root_, root_ / "user", root_ / "update",
                                             root_ / "cache", root_ / "metadata");
        g_entry_record.runs = 0;
    }
    void TearDown() override {
        runtime_.reset();
        std::filesystem::remove_all(root_);
    }

    void WriteImage(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::string error;
        ASSERT_TRUE(wobblecrest::tools::WriteFile(root_ / name, bytes, error)) << error;
    }
    void SetUpRuntime() { ASSERT_EQ(runtime_->Setup(TestImageInfo(), RuntimeConfig{}), 0u); }

    std::filesystem::path root_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace kiv::testing
