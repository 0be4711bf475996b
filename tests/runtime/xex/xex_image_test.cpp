#include "runtime/xex/xex_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/xex/xex_constants.h"
#include "tests/support/big_endian.h"
#include "tools/xex_writer/demo_image_constants.h"
#include "tools/xex_writer/xex_writer.h"

namespace kiv::xex {
namespace {

using wobblecrest::tools::DemoXexSpec;
using wobblecrest::tools::WriteXex;
using wobblecrest::tools::XexLayout;
using wobblecrest::tools::XexSpec;

using Bytes = std::vector<uint8_t>;
using test_support::PutBigEndian32;

XexSpec SmallSpec(uint16_t compression) {
    XexSpec spec;
    spec.title_id = 0x12345678;
    spec.entry_point = 0x82000100;
    spec.image_base = 0x82000000;
    spec.image_size = 64;
    spec.compression_type = compression;
    spec.body = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return spec;
}

TEST(XexImageTest, DemoImageYieldsTheRecordsItWasWrittenWith) {
    const Bytes file = WriteXex(DemoXexSpec());
    const XexParseResult parsed = ParseXexImage(file);
    ASSERT_TRUE(parsed) << parsed.error.message;
    const XexImage& image = *parsed.image;
    EXPECT_EQ(image.title_id(), wobblecrest::tools::kDemoTitleId);
    EXPECT_EQ(image.entry_point, wobblecrest::tools::kDemoEntryPoint);
    EXPECT_EQ(image.image_base, wobblecrest::kImageBase);
    EXPECT_EQ(image.module_flags, kModuleFlagTitle);
    EXPECT_EQ(image.security.image_size, wobblecrest::tools::kDemoImageSize);
    EXPECT_EQ(image.security.load_address, wobblecrest::kImageBase);
    EXPECT_TRUE(image.body_is_plain());
    ASSERT_EQ(image.file_format.blocks.size(), 1u);
}

TEST(XexImageTest, WithoutImageBaseHeaderTheSecurityLoadAddressCounts) {
    XexSpec spec = SmallSpec(kCompressionNone);
    XexLayout layout;
    Bytes file = WriteXex(spec, &layout);
    // Rename the image-base entry (third in the directory) to a key the reader ignores.
    PutBigEndian32(file, layout.directory_offset + 2 * kDirectoryEntrySize, 0x00018002);
    PutBigEndian32(file, layout.security_offset + kSecurityLoadAddressOffset, 0x83000000);
    const XexParseResult parsed = ParseXexImage(file);
    ASSERT_TRUE(parsed) << parsed.error.message;
    EXPECT_EQ(parsed.image->image_base, 0x83000000u);
}

TEST(XexImageTest, ImageWithoutExecutionInfoHasTitleIdZero) {
    XexSpec spec = SmallSpec(kCompressionNone);
    spec.with_execution_info = false;
    const XexParseResult parsed = ParseXexImage(WriteXex(spec));
    ASSERT_TRUE(parsed) << parsed.error.message;
    EXPECT_FALSE(parsed.image->execution_info.has_value());
    EXPECT_EQ(parsed.image->title_id(), 0u);
}

// Plain bodies land at the start of the image and the rest is zeroed, even
// where the destination held something before.
TEST(XexImageTest, PlainBodiesLoadAndZeroTheRest) {
    for (uint16_t compression : {kCompressionNone, kCompressionBasic}) {
        SCOPED_TRACE(compression);
        const XexSpec spec = SmallSpec(compression);
        const Bytes file = WriteXex(spec);
        const XexParseResult parsed = ParseXexImage(file);
        ASSERT_TRUE(parsed) << parsed.error.message;
        Bytes memory(spec.image_size + 8, 0xAA);
        const XexError error = LoadPlainBody(file, *parsed.image, memory);
        ASSERT_EQ(error.code, XexErrorCode::kNone) << error.message;
        Bytes expected = spec.body;
        expected.resize(spec.image_size, 0);
        expected.resize(memory.size(), 0xAA);  // past the image: untouched
        EXPECT_EQ(memory, expected);
    }
}

TEST(XexImageTest, EncryptedOrCompressedBodyIsParsedButNotPlain) {
    XexSpec encrypted = SmallSpec(kCompressionBasic);
    encrypted.encryption_type = 1;
    XexSpec compressed = SmallSpec(2);
    for (const XexSpec& spec : {encrypted, compressed}) {
        const Bytes file = WriteXex(spec);
        const XexParseResult parsed = ParseXexImage(file);
        ASSERT_TRUE(parsed) << parsed.error.message;
        EXPECT_FALSE(parsed.image->body_is_plain());
        EXPECT_EQ(parsed.image->title_id(), 0x12345678u);
        Bytes memory(spec.image_size, 0xAA);
        EXPECT_NE(LoadPlainBody(file, *parsed.image, memory).code, XexErrorCode::kNone);
        EXPECT_EQ(memory, Bytes(spec.image_size, 0xAA));
    }
}

struct BadImageCase {
    std::string name;
    std::function<void(Bytes&, const XexLayout&)> damage;
    XexErrorCode expected;
};

class BadImageTest : public testing::TestWithParam<BadImageCase> {};

TEST_P(BadImageTest, FailsWithItsErrorAndNoImage) {
    XexLayout layout;
    Bytes file = WriteXex(SmallSpec(kCompressionBasic), &layout);
    GetParam().damage(file, layout);
    const XexParseResult parsed = ParseXexImage(file);
    EXPECT_FALSE(parsed);
    EXPECT_EQ(parsed.error.code, GetParam().expected) << parsed.error.message;
    EXPECT_FALSE(parsed.error.message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadImageTest,
    testing::Values(
        BadImageCase{"Empty", [](Bytes& f, const XexLayout&) { f.clear(); }, XexErrorCode::kEmpty},
        BadImageCase{"TruncatedFixedHeader", [](Bytes& f, const XexLayout&) { f.resize(0x10); },
                     XexErrorCode::kTruncated},
        BadImageCase{"WrongMagic", [](Bytes& f, const XexLayout&) { f[3] = '1'; },
                     XexErrorCode::kBadMagic},
        BadImageCase{"CutInsideTheHeader",
                     [](Bytes& f, const XexLayout& l) { f.resize(l.security_offset + 8); },
                     XexErrorCode::kBadOffset},
        BadImageCase{
            "BodyOffsetPastEnd",
            [](Bytes& f, const XexLayout&) { PutBigEndian32(f, kBodyOffsetOffset, 0xFFFFFFF0); },
            XexErrorCode::kBadOffset},
        BadImageCase{
            "DirectoryPastHeader",
            [](Bytes& f, const XexLayout&) { PutBigEndian32(f, kHeaderCountOffset, 1000); },
            XexErrorCode::kBadOffset},
        // 0x20000000 entries of 8 bytes wrap a 32-bit size to 0.
        BadImageCase{
            "DirectorySizeWrapsIn32Bits",
            [](Bytes& f, const XexLayout&) { PutBigEndian32(f, kHeaderCountOffset, 0x20000000); },
            XexErrorCode::kBadOffset},
        BadImageCase{"SecurityInfoPastHeader",
                     [](Bytes& f, const XexLayout& l) {
                         PutBigEndian32(f, kSecurityOffsetOffset, l.body_offset - 4);
                     },
                     XexErrorCode::kBadOffset},
        BadImageCase{"FileFormatRecordPastHeader",
                     [](Bytes& f, const XexLayout& l) {
                         PutBigEndian32(f, l.directory_offset + 4, 0xFFFFFFFE);
                     },
                     XexErrorCode::kBadOffset},
        BadImageCase{"FileFormatLengthPastHeader",
                     [](Bytes& f, const XexLayout& l) {
                         PutBigEndian32(f, l.file_format_offset, 0xFFFFFFF8);
                     },
                     XexErrorCode::kBadOffset},
        BadImageCase{"ExecutionInfoPastHeader",
                     [](Bytes& f, const XexLayout& l) {
                         PutBigEndian32(f, l.directory_offset + 3 * kDirectoryEntrySize + 4,
                                        l.body_offset - 8);
                     },
                     XexErrorCode::kBadOffset},
        BadImageCase{"NoEntryPoint",
                     [](Bytes& f, const XexLayout& l) {
                         PutBigEndian32(f, l.directory_offset + kDirectoryEntrySize, 0x00018002);
                     },
                     XexErrorCode::kMissingHeader},
        BadImageCase{"ImageSizeZero",
                     [](Bytes& f, const XexLayout& l) {
                         PutBigEndian32(f, l.security_offset + kSecurityImageSizeOffset, 0);
                     },
                     XexErrorCode::kBadValue}),
    [](const testing::TestParamInfo<BadImageCase>& info) { return info.param.name; });

struct BadBodyCase {
    std::string name;
    uint16_t compression;
    std::function<void(Bytes&, const XexLayout&)> damage;
};

class BadBodyTest : public testing::TestWithParam<BadBodyCase> {};

TEST_P(BadBodyTest, FailsAndWritesNothing) {
    const XexSpec spec = SmallSpec(GetParam().compression);
    XexLayout layout;
    Bytes file = WriteXex(spec, &layout);
    GetParam().damage(file, layout);
    const XexParseResult parsed = ParseXexImage(file);
    ASSERT_TRUE(parsed) << parsed.error.message;
    Bytes memory(spec.image_size, 0xAA);
    EXPECT_NE(LoadPlainBody(file, *parsed.image, memory).code, XexErrorCode::kNone);
    EXPECT_EQ(memory, Bytes(spec.image_size, 0xAA));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadBodyTest,
    testing::Values(BadBodyCase{"BlockReadsPastEndOfFile", kCompressionBasic,
                                [](Bytes& f, const XexLayout& l) { f.resize(l.body_offset + 4); }},
                    BadBodyCase{"BlockZerosPastEndOfImage", kCompressionBasic,
                                [](Bytes& f, const XexLayout& l) {
                                    PutBigEndian32(f,
                                                   l.file_format_offset + kFormatBlocksOffset + 4,
                                                   0xFFFFFFFF);
                                }},
                    BadBodyCase{"StoredBodyLargerThanImage", kCompressionNone,
                                [](Bytes& f, const XexLayout&) { f.resize(f.size() + 100, 7); }}),
    [](const testing::TestParamInfo<BadBodyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kiv::xex
