// Crafted packages whose tables, chains or names no packer would write: each is
// refused with its message before anything is written, however large the sizes
// and counts it claims.
#include <gtest/gtest.h>

#include <functional>

#include "host/package/package_extract.h"
#include "tests/host/package/package_fixtures.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
using testing::Pattern;
using testing::TempFolder;
using tools::BlockLayout;
using tools::PackageBuilder;
using tools::PackageOptions;

constexpr const char* kDamaged = "The package is incomplete or damaged.";
constexpr const char* kBadName = "The package has an unexpected file name.";

struct DamageCase {
    const char* name;
    std::function<void(PackageOptions&)> options;
    std::function<void(PackageBuilder&)> build;
    const char* error;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedPackage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPackage, IsRefusedBeforeAnythingIsWritten) {
    const DamageCase& c = GetParam();
    PackageOptions options;
    if (c.options) c.options(options);
    PackageBuilder builder(options);
    c.build(builder);
    TempFolder temp;
    testing::WritePackage(builder, temp / "p");
    int calls = 0;
    std::string error;
    EXPECT_FALSE(ExtractPackage(
        temp / "p", temp / "out", [&calls](uint64_t, uint64_t, const std::string&) { ++calls; },
        error));
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(fs::exists(temp / "out"));
    EXPECT_EQ(calls, 0);
}

// Data blocks: the table is block 0 and default.xex's three blocks are 1 to 3.
void ProgramInBlocks1To3(PackageBuilder& b) {
    b.AddFile("default.xex", Pattern(3 * 4096, 1), -1, BlockLayout::kChainForward);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPackage,
    ::testing::Values(
        // A table block linked to itself, with the most blocks the header can
        // claim; and with a count the package could hold.
        DamageCase{"table_loop_longest",
                   [](PackageOptions& o) { o.table_block_count_override = 0xFFFF; },
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.SetLink(0, 0);
                   },
                   kDamaged},
        DamageCase{"table_loop_short", [](PackageOptions& o) { o.table_block_count_override = 2; },
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.SetLink(0, 0);
                   },
                   kDamaged},
        // A data chain that comes back on itself, and one that runs into
        // another file's blocks.
        DamageCase{"data_loop", nullptr,
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.SetLink(2, 1);
                   },
                   kDamaged},
        DamageCase{"data_into_table", nullptr,
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.SetLink(2, 0);
                   },
                   kDamaged},
        DamageCase{"two_files_share_blocks", nullptr,
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.AddEntryOnly("copy.bin", 2 * 4096, 2);
                   },
                   kDamaged},
        // 256 MiB claimed by one entry of a package of a few blocks, chained
        // (looping on its only block) and contiguous.
        DamageCase{"size_past_package_chained", nullptr,
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.AddEntryOnly("big.bin", 256u << 20, 3, -1, false);
                   },
                   kDamaged},
        DamageCase{"size_past_package_contiguous", nullptr,
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.AddEntryOnly("big.bin", 0xFFFFFFFF, 4);
                   },
                   kDamaged},
        DamageCase{"link_past_end", nullptr,
                   [](PackageBuilder& b) {
                       ProgramInBlocks1To3(b);
                       b.SetLink(2, 0xFFFFF0);
                   },
                   kDamaged},
        // Names and parents.
        DamageCase{"second_default_xex", nullptr,
                   [](PackageBuilder& b) {
                       b.AddFile("default.xex", "the game");
                       b.AddFile("default.xex", "something else");
                   },
                   kBadName},
        DamageCase{"folder_and_file_of_one_path", nullptr,
                   [](PackageBuilder& b) {
                       const int16_t media = b.AddFolder("media");
                       b.AddFile("a.bin", "one", media);
                       b.AddFile("default.xex", "the game");
                       b.AddFile("media", "a file over the folder");
                   },
                   kBadName},
        DamageCase{"parent_is_itself", nullptr,
                   [](PackageBuilder& b) {
                       b.AddFile("default.xex", "the game");
                       b.AddFile("self.bin", "x", 1);
                   },
                   kBadName},
        DamageCase{"parent_past_table", nullptr,
                   [](PackageBuilder& b) {
                       b.AddFile("default.xex", "the game");
                       b.AddFile("lost.bin", "x", 2);
                   },
                   kBadName},
        DamageCase{"parents_loop", nullptr,
                   [](PackageBuilder& b) {
                       b.AddFile("default.xex", "the game");
                       b.AddFolder("a", 2);
                       b.AddFolder("b", 1);
                   },
                   kBadName},
        DamageCase{"name_not_utf8", nullptr,
                   [](PackageBuilder& b) {
                       b.AddFile("default.xex", "the game");
                       b.AddFile("caf\xe9.txt", "latin-1");
                   },
                   kBadName}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Only a whole ".." is dangerous; two dots inside a name, and a name in UTF-8,
// are ordinary.
TEST(PackageNames, DotsInsideANameAndUtf8AreAccepted) {
    PackageBuilder builder;
    builder.AddFile("default.xex", "the game");
    builder.AddFile("READ..ME.md", "read me");
    builder.AddFile("caf\xc3\xa9 \xe6\x97\xa5.txt", "utf-8");
    TempFolder temp;
    testing::WritePackage(builder, temp / "p");
    std::string error;
    ASSERT_TRUE(ExtractPackage(temp / "p", temp / "out", {}, error)) << error;
    EXPECT_EQ(testing::ReadAll(temp / "out" / "READ..ME.md"), "read me");
    EXPECT_EQ(testing::ReadAll(temp / "out" / "caf\xc3\xa9 \xe6\x97\xa5.txt"), "utf-8");
}

}  // namespace
}  // namespace wobblecrest
