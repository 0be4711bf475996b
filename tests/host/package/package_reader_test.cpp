// Header reading and the block layout formulas, checked against the writer's
// independent walk over the package in file order.
#include "host/package/package_reader.h"

#include <gtest/gtest.h>

#include "tests/host/package/package_fixtures.h"
#include "tools/package_writer/package_layout.h"

namespace wobblecrest {
namespace {

using testing::TempFolder;
using tools::PackageBuilder;
using tools::PackageOptions;

TEST(PackageHeader, ReadsFieldsOfEachMagic) {
    TempFolder temp;
    for (const char* magic : {"LIVE", "PIRS", "CON "}) {
        for (uint8_t separation : {0, 1, 3}) {
            SCOPED_TRACE(std::string(magic) + " separation " + std::to_string(separation));
            PackageOptions options;
            options.magic = magic;
            options.block_separation = separation;
            options.title_id = 0x12345678;
            options.header_size = 0xB001;
            options.min_table_blocks = 3;
            PackageBuilder builder(options);
            builder.AddFile("default.xex", "x");
            testing::WritePackage(builder, temp / "p");

            PackageReader reader;
            std::string error;
            ASSERT_TRUE(OpenPackageHeader(reader, temp / "p", error)) << error;
            const uint32_t t = (separation & 1) ? 1 : 2;
            EXPECT_EQ(reader.title_id, 0x12345678u);
            EXPECT_EQ(reader.header_size, 0xB001u);
            EXPECT_EQ(reader.data_start, 0xC000u);
            EXPECT_EQ(reader.tables_per_level, t);
            EXPECT_EQ(reader.hash_step, t == 1 ? 171u : 172u);
            EXPECT_EQ(reader.table_block_count, 3);
            EXPECT_EQ(reader.table_start_block, 0u);
            EXPECT_EQ(reader.display_name, "Skitterby");
        }
    }
}

TEST(PackageHeader, RefusesShortFilesUnknownMagicAndMissingFiles) {
    TempFolder temp;
    std::string header(0x971A, '\0');
    header.replace(0, 4, "LIVE");
    testing::WriteFile(temp / "exact", header);
    testing::WriteFile(temp / "short", header.substr(0, 0x9719));
    std::string wrong = header;
    wrong.replace(0, 4, "LIVF");
    testing::WriteFile(temp / "wrong", wrong);

    struct Case {
        const char* file;
        bool ok;
        const char* error;
    };
    for (const Case& c :
         {Case{"exact", true, ""},
          Case{"short", false, "The file is too small to be an Xbox Live Arcade package."},
          Case{"wrong", false, "That isn't an Xbox Live Arcade package."},
          Case{"missing", false, "Couldn't open the file."}}) {
        SCOPED_TRACE(c.file);
        const PackageInfo info = ReadPackageInfo(temp / c.file);
        EXPECT_EQ(info.ok, c.ok);
        EXPECT_EQ(info.error, c.error);
    }
}

TEST(PackageHeader, DisplayNameShowsOnlyPrintableAscii) {
    TempFolder temp;
    struct Case {
        std::u16string units;
        std::string shown;
    };
    const std::u16string full(64, u'A');
    for (const Case& c : {Case{u"Caf\u00e9 \u65e5", "Caf? ?"}, Case{full, std::string(64, 'A')},
                          Case{u"one\ntwo\x7f", "one?two?"}}) {
        PackageOptions options;
        options.display_name = c.units;
        PackageBuilder builder(options);
        testing::WritePackage(builder, temp / "p");
        EXPECT_EQ(ReadPackageInfo(temp / "p").display_name, c.shown);
    }
}

TEST(PackageLayout, KnownPositions) {
    PackageReader one;
    one.tables_per_level = 1;
    one.hash_step = 171;
    PackageReader two;
    two.tables_per_level = 2;
    two.hash_step = 172;
    EXPECT_EQ(BackingBlock(one, 169), 170u);
    EXPECT_EQ(BackingBlock(two, 169), 171u);
    EXPECT_EQ(BackingBlock(one, 170), 173u);
    EXPECT_EQ(BackingBlock(two, 170), 176u);
    // The next-block entry of data block 170 lies in hash block 174.
    EXPECT_EQ(NextBlockEntryOffset(two, 170), 174u * 4096 + 0x15);
    EXPECT_EQ(NextBlockEntryOffset(two, 171), 174u * 4096 + 24 + 0x15);
    EXPECT_EQ(NextBlockEntryOffset(two, 169), 169u * 24 + 0x15);
}

// The closed formulas agree with a package laid down block by block, across the
// first and second level boundaries, for both table counts.
TEST(PackageLayout, FormulasMatchFileOrder) {
    constexpr uint32_t kBlocks = 170 * 170 + 3 * 170 + 7;
    for (uint8_t separation : {0, 1}) {
        const tools::PackageLayout layout(kBlocks, separation);
        PackageReader reader;
        reader.tables_per_level = layout.tables_per_level();
        reader.hash_step = 172 - separation;
        for (uint32_t a = 0; a < kBlocks; ++a) {
            ASSERT_EQ(BackingBlock(reader, a), layout.DataBlockPosition(a))
                << "block " << a << " separation " << int{separation};
            ASSERT_EQ(NextBlockEntryOffset(reader, a),
                      layout.HashTablePosition(a / 170) * 4096 + (a % 170) * 24 + 0x15)
                << "block " << a << " separation " << int{separation};
        }
    }
}

TEST(PackageLayout, UnreadableNextBlockEntryIsAFailureNotBlockZero) {
    TempFolder temp;
    PackageBuilder builder;
    builder.AddFile("default.xex", testing::Pattern(3 * 4096, 1), -1,
                    tools::BlockLayout::kChainForward);
    testing::WritePackage(builder, temp / "p");
    PackageReader reader;
    std::string error;
    ASSERT_TRUE(OpenPackageHeader(reader, temp / "p", error)) << error;
    EXPECT_EQ(NextBlock(reader, 1), std::optional<uint32_t>(2));
    EXPECT_EQ(NextBlock(reader, 3), std::optional<uint32_t>(0xFFFFFF));
    // Block 5000's table lies far past the end of this small package.
    EXPECT_EQ(NextBlock(reader, 5000), std::nullopt);
}

}  // namespace
}  // namespace wobblecrest
