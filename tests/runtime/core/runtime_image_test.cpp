#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "runtime/core/core_constants.h"
#include "runtime/guest/guest_memory.h"
#include "runtime/xex/xex_constants.h"
#include "tests/runtime/core/runtime_fixture.h"
#include "tests/support/big_endian.h"

namespace kiv::testing {
namespace {

using wobblecrest::tools::DemoXexSpec;
using wobblecrest::tools::WriteXex;
using wobblecrest::tools::XexLayout;
using wobblecrest::tools::XexSpec;
using Bytes = std::vector<uint8_t>;
using test_support::PutBigEndian32;

using LoadTest = RuntimeFixture;

TEST_F(LoadTest, DemoImageLoadsItsBodyAndYieldsTheTitleId) {
    SetUpRuntime();
    const XexSpec spec = DemoXexSpec();
    WriteImage("default.xex", WriteXex(spec));
    // Stale bytes where the image goes must not survive the load.
    uint8_t* image = guest::Translate(runtime_->memory_base(), spec.image_base);
    std::memset(image, 0xAA, spec.image_size);

    ASSERT_EQ(runtime_->LoadXexImage("game:\\default.xex"), kStatusSuccess);
    const kernel::KernelState& state = *runtime_->kernel_state();
    EXPECT_EQ(state.title_id(), 0x4E4C07B3u);
    EXPECT_EQ(state.entry_point(), kEntry);
    EXPECT_TRUE(state.executable_body_loaded());
    Bytes loaded(image, image + spec.image_size);
    Bytes expected = spec.body;
    expected.resize(spec.image_size, 0);
    EXPECT_EQ(loaded, expected);
}

TEST_F(LoadTest, DiscDeviceAndSubfoldersResolveUnderTheRoot) {
    SetUpRuntime();
    std::filesystem::create_directories(root_ / "sub");
    WriteImage("sub/game.xex", WriteXex(DemoXexSpec()));
    EXPECT_EQ(runtime_->LoadXexImage("d:\\sub\\game.xex"), kStatusSuccess);
}

TEST_F(LoadTest, EncryptedBodyIsRecordedButNotLoaded) {
    SetUpRuntime();
    XexSpec spec = DemoXexSpec();
    spec.encryption_type = 1;
    WriteImage("default.xex", WriteXex(spec));
    ASSERT_EQ(runtime_->LoadXexImage("game:\\default.xex"), kStatusSuccess);
    EXPECT_EQ(runtime_->kernel_state()->title_id(), 0x4E4C07B3u);
    EXPECT_FALSE(runtime_->kernel_state()->executable_body_loaded());
    EXPECT_EQ(guest::LoadU8(runtime_->memory_base(), spec.image_base), 0u);
}

struct FailureCase {
    std::string name;
    std::string guest_path;
    // Writes "default.xex" (or nothing) in the root.
    std::function<std::optional<Bytes>()> file;
    uint32_t status;
};

Bytes Damaged(const std::function<void(Bytes&, const XexLayout&)>& damage) {
    XexLayout layout;
    Bytes bytes = WriteXex(DemoXexSpec(), &layout);
    damage(bytes, layout);
    return bytes;
}

class LoadFailureTest : public RuntimeFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailureTest, FailsWithItsStatusAndRecordsNothing) {
    SetUpRuntime();
    if (std::optional<Bytes> bytes = GetParam().file()) WriteImage("default.xex", *bytes);
    EXPECT_EQ(runtime_->LoadXexImage(GetParam().guest_path), GetParam().status);
    EXPECT_FALSE(runtime_->kernel_state()->has_executable());
    EXPECT_EQ(runtime_->kernel_state()->title_id(), 0u);
    EXPECT_EQ(guest::LoadU8(runtime_->memory_base(), wobblecrest::kImageBase), 0u);
    EXPECT_FALSE(runtime_->PrepareModuleLaunch());
}

const char* const kDefaultPath = "game:\\default.xex";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailureTest,
    ::testing::Values(
        FailureCase{"MissingFile", kDefaultPath, [] { return std::nullopt; },
                    kStatusObjectNameNotFound},
        FailureCase{"EscapesTheRoot", "game:\\..\\default.xex",
                    [] { return WriteXex(DemoXexSpec()); }, kStatusObjectNameInvalid},
        FailureCase{"UnknownDevice", "hdd:\\default.xex", [] { return WriteXex(DemoXexSpec()); },
                    kStatusObjectNameInvalid},
        FailureCase{"EmptyFile", kDefaultPath, [] { return Bytes{}; }, kStatusInvalidImageFormat},
        FailureCase{"TruncatedHeader", kDefaultPath,
                    [] { return Damaged([](Bytes& b, const XexLayout&) { b.resize(12); }); },
                    kStatusInvalidImageFormat},
        FailureCase{"WrongMagic", kDefaultPath,
                    [] { return Damaged([](Bytes& b, const XexLayout&) { b[0] = 'Y'; }); },
                    kStatusInvalidImageFormat},
        FailureCase{"BodyOffsetPastEnd", kDefaultPath,
                    [] {
                        return Damaged([](Bytes& b, const XexLayout&) {
                            PutBigEndian32(b, xex::kBodyOffsetOffset, 0x7FFFFFFF);
                        });
                    },
                    kStatusInvalidImageFormat},
        FailureCase{"SecurityOffsetPastEnd", kDefaultPath,
                    [] {
                        return Damaged([](Bytes& b, const XexLayout&) {
                            PutBigEndian32(b, xex::kSecurityOffsetOffset, 0xFFFFFF00);
                        });
                    },
                    kStatusInvalidImageFormat},
        FailureCase{"RecordOffsetPastEnd", kDefaultPath,
                    [] {
                        return Damaged([](Bytes& b, const XexLayout& l) {
                            PutBigEndian32(b, l.directory_offset + 4, 0x00FFFFFF);
                        });
                    },
                    kStatusInvalidImageFormat},
        FailureCase{"BodyCutShort", kDefaultPath,
                    [] {
                        return Damaged(
                            [](Bytes& b, const XexLayout& l) { b.resize(l.body_offset + 3); });
                    },
                    kStatusInvalidImageFormat},
        // It would overwrite the indirect-call table that follows the image region.
        FailureCase{"ImageOutsideItsRegion", kDefaultPath,
                    [] {
                        XexSpec spec = DemoXexSpec();
                        spec.image_base = wobblecrest::kImageBase + wobblecrest::kImageSize - 0x100;
                        return WriteXex(spec);
                    },
                    kStatusConflictingAddresses}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(LoadTest, LoadBeforeSetupIsRefused) {
    WriteImage("default.xex", WriteXex(DemoXexSpec()));
    EXPECT_EQ(runtime_->LoadXexImage(kDefaultPath), kStatusInvalidDeviceState);
}

}  // namespace
}  // namespace kiv::testing
