// Unpacking packages made by the writer: layouts, boundaries, progress and every
// way a package or the destination can make the unpack fail.
#include "host/package/package_extract.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "tests/host/package/package_fixtures.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
using testing::Pattern;
using testing::ReadAll;
using testing::TempFolder;
using tools::BlockLayout;
using tools::PackageBuilder;
using tools::PackageOptions;

// Every regular file below `folder`, by relative path.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        files[relative] = entry.is_directory() ? "<folder>" : ReadAll(entry.path());
    }
    return files;
}

struct Recorded {
    uint64_t done, total;
    std::string name;
    bool operator==(const Recorded&) const = default;
    friend void PrintTo(const Recorded& r, std::ostream* os) {
        *os << "(" << r.done << ", " << r.total << ", " << r.name << ")";
    }
};

std::string Unpack(const fs::path& package, const fs::path& destination,
                   std::vector<Recorded>* calls = nullptr) {
    PackageProgress progress;
    if (calls) {
        progress = [calls](uint64_t done, uint64_t total, const std::string& name) {
            calls->push_back({done, total, name});
        };
    }
    std::string error;
    const bool ok = ExtractPackage(package, destination, progress, error);
    EXPECT_EQ(ok, error.empty()) << error;
    return error;
}

using LayoutCase = std::tuple<const char*, uint8_t, BlockLayout, bool>;

class PackageRoundTrip : public ::testing::TestWithParam<LayoutCase> {};

// Nested folders, files of every size class, files crossing the first hash-table
// boundary, a table spread over several blocks with empty slots, in every layout.
TEST_P(PackageRoundTrip, UnpacksEveryFileByteForByte) {
    const auto [magic, separation, layout_case, table_first] = GetParam();
    const BlockLayout layout = layout_case;  // clang 14 cannot capture a structured binding
    PackageOptions options;
    options.magic = magic;
    options.block_separation = separation;
    options.entries_per_table_block = 3;
    options.table_first = table_first;
    options.reverse_table_chain = !table_first;
    PackageBuilder builder(options);
    std::map<std::string, std::string> expected;
    auto add = [&](const std::string& path, const std::string& name, uint64_t size, int16_t parent,
                   uint32_t seed) {
        expected[path] = Pattern(size, seed);
        builder.AddFile(name, expected[path], parent, layout);
    };
    add("default.xex", "default.xex", 5000, -1, 1);
    const int16_t media = builder.AddFolder("media");
    expected["media"] = "<folder>";
    add("media/empty.bin", "empty.bin", 0, media, 2);
    add("media/exact.bin", "exact.bin", 4096, media, 3);
    const int16_t deep = builder.AddFolder("deep", media);
    expected["media/deep"] = "<folder>";
    add("media/deep/across.bin", "across.bin", 300 * 4096 + 17, deep, 4);
    add("last.bin", "last.bin", 1, -1, 5);

    TempFolder temp;
    testing::WritePackage(builder, temp / "p");
    EXPECT_EQ(Unpack(temp / "p", temp / "out"), "");
    EXPECT_EQ(Tree(temp / "out"), expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PackageRoundTrip,
                         ::testing::Values(LayoutCase{"LIVE", 0, BlockLayout::kContiguous, true},
                                           LayoutCase{"PIRS", 1, BlockLayout::kContiguous, false},
                                           LayoutCase{"CON ", 0, BlockLayout::kChainForward, true},
                                           LayoutCase{"LIVE", 1, BlockLayout::kChainForward, true},
                                           LayoutCase{"LIVE", 0, BlockLayout::kChainReverse, false},
                                           LayoutCase{"CON ", 1, BlockLayout::kChainReverse,
                                                      true}));

// Files placed (after unused blocks, left as holes) across the second-level
// boundary at data block 28,900.
TEST(PackageExtract, UnpacksPastTheSecondLevelBoundary) {
    for (uint8_t separation : {0, 1}) {
        for (BlockLayout layout :
             {BlockLayout::kContiguous, BlockLayout::kChainReverse, BlockLayout::kChainShuffled}) {
            SCOPED_TRACE("separation " + std::to_string(separation));
            PackageOptions options;
            options.block_separation = separation;
            PackageBuilder builder(options);
            const std::string program = Pattern(10 * 4096 + 1, 7);
            const std::string across = Pattern(400 * 4096 + 5, 8);
            builder.SkipBlocks(28'900 - 200);
            builder.AddFile("default.xex", program, -1, layout);
            builder.AddFile("across.bin", across, -1, layout);
            TempFolder temp;
            testing::WritePackage(builder, temp / "p");
            ASSERT_EQ(Unpack(temp / "p", temp / "out"), "");
            EXPECT_EQ(ReadAll(temp / "out" / "default.xex"), program);
            EXPECT_EQ(ReadAll(temp / "out" / "across.bin"), across);
        }
    }
}

// Chained files whose blocks are visited in a shuffled order, across the first
// hash-table boundaries, with the table spread over chained blocks as well.
TEST(PackageExtract, UnpacksShuffledChainsByteForByte) {
    for (uint8_t separation : {0, 1}) {
        SCOPED_TRACE("separation " + std::to_string(separation));
        PackageOptions options;
        options.block_separation = separation;
        options.entries_per_table_block = 2;
        options.table_first = false;
        PackageBuilder builder(options);
        std::map<std::string, std::string> expected;
        for (int i = 0; i < 5; ++i) {
            const std::string name = i == 0 ? "default.xex" : "file" + std::to_string(i);
            expected[name] = Pattern(static_cast<uint64_t>(i + 1) * 97 * 4096 + 11 * i, 40 + i);
            builder.AddFile(name, expected[name], -1, BlockLayout::kChainShuffled);
        }
        TempFolder temp;
        testing::WritePackage(builder, temp / "p");
        ASSERT_EQ(Unpack(temp / "p", temp / "out"), "");
        EXPECT_EQ(Tree(temp / "out"), expected);
    }
}

TEST(PackageExtract, ReportsProgressEvery4MiBAndAtEachFileEnd) {
    PackageBuilder builder;
    builder.AddFile("default.xex", Pattern(9'000'000, 1));
    builder.AddFile("small.txt", "abc");
    TempFolder temp;
    testing::WritePackage(builder, temp / "p");
    std::vector<Recorded> calls;
    ASSERT_EQ(Unpack(temp / "p", temp / "out", &calls), "");
    const uint64_t total = 9'000'003;
    EXPECT_EQ(calls, (std::vector<Recorded>{{1024 * 4096, total, "default.xex"},
                                            {2048 * 4096, total, "default.xex"},
                                            {9'000'000, total, "default.xex"},
                                            {total, total, "small.txt"}}));
}

TEST(PackageExtract, RefusedNameInTheLastEntryWritesNothing) {
    using namespace std::string_literals;
    for (const std::string& name :
         {"."s, ".."s, "a/b"s, "a\\b"s, "c:d"s, "tab\there"s, "new\nline"s, "nul\0x"s, "del\x7f"s,
          "\xff.bin"s, "cut\xc3"s, "over\xc0\xaf"s, "sur\xed\xa0\x80"s}) {
        SCOPED_TRACE(name);
        PackageBuilder builder;
        builder.AddFile("default.xex", Pattern(5000, 1));
        const int16_t folder = builder.AddFolder("sub");
        builder.AddFile("ok.bin", "ok", folder);
        builder.AddFile(name, "bad", folder);
        TempFolder temp;
        testing::WritePackage(builder, temp / "p");
        std::vector<Recorded> calls;
        EXPECT_EQ(Unpack(temp / "p", temp / "out", &calls),
                  "The package has an unexpected file name.");
        EXPECT_FALSE(fs::exists(temp / "out"));
        EXPECT_TRUE(calls.empty());
    }
}

TEST(PackageExtract, WithoutTheGameProgramFailsAfterUnpacking) {
    TempFolder temp;
    PackageBuilder other;
    other.AddFile("readme.txt", "hello");
    testing::WritePackage(other, temp / "other");
    PackageBuilder empty;
    empty.AddFolder("only-a-folder");
    testing::WritePackage(empty, temp / "empty");

    std::vector<Recorded> calls;
    EXPECT_EQ(Unpack(temp / "other", temp / "out1", &calls),
              "The package didn't contain the game program (default.xex).");
    EXPECT_EQ(ReadAll(temp / "out1" / "readme.txt"), "hello");
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    EXPECT_EQ(Unpack(temp / "empty", temp / "out2", &calls),
              "The package didn't contain the game program (default.xex).");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tree(temp / "out2"),
              (std::map<std::string, std::string>{{"only-a-folder", "<folder>"}}));
}

TEST(PackageExtract, RefusesAnotherGamesPackage) {
    PackageOptions options;
    options.title_id = 0x41560817;
    PackageBuilder builder(options);
    builder.AddFile("default.xex", "x");
    TempFolder temp;
    testing::WritePackage(builder, temp / "p");
    EXPECT_EQ(Unpack(temp / "p", temp / "out"), "That's a different game's package.");
    EXPECT_FALSE(fs::exists(temp / "out"));
}

// A package cut short: the last block may end early as long as it still holds
// the file's bytes; one byte fewer must fail instead of writing stale bytes.
TEST(PackageExtract, TruncatedPackages) {
    TempFolder temp;
    PackageOptions options;
    options.table_first = false;  // the table's block is the last of the package
    PackageBuilder builder(options);
    const std::string program = Pattern(3 * 4096 + 1000, 3);
    builder.AddFile("default.xex", program);
    testing::WritePackage(builder, temp / "full");
    const uint64_t size = fs::file_size(temp / "full");
    // Data start 0xA000; hash tables at 0 and 1; the file in data blocks 0..3, the
    // table in data block 4, the last block of the package.
    ASSERT_EQ(size, 0xA000 + 7 * 4096u);

    struct Case {
        uint64_t cut_to;
        const char* error;
    };
    for (const Case& c :
         {Case{size - 4096 + 64, ""}, Case{size - 4096, "The package's file list is damaged."}}) {
        SCOPED_TRACE(c.cut_to);
        fs::copy_file(temp / "full", temp / "cut", fs::copy_options::overwrite_existing);
        fs::resize_file(temp / "cut", c.cut_to);
        fs::remove_all(temp / "out");
        EXPECT_EQ(Unpack(temp / "cut", temp / "out"), c.error);
    }

    // Cut inside the file's last block, with the file table moved in front.
    PackageBuilder front;
    front.AddFile("default.xex", program);
    testing::WritePackage(front, temp / "front");
    const uint64_t front_end = 0xA000 + 6 * 4096 + 1000;
    for (const Case& c :
         {Case{front_end, ""}, Case{front_end - 1, "The package is incomplete or damaged."},
          Case{front_end - 1000, "The package is incomplete or damaged."}}) {
        SCOPED_TRACE(c.cut_to);
        fs::copy_file(temp / "front", temp / "cut", fs::copy_options::overwrite_existing);
        fs::resize_file(temp / "cut", c.cut_to);
        fs::remove_all(temp / "out");
        EXPECT_EQ(Unpack(temp / "cut", temp / "out"), c.error);
        if (*c.error == '\0') {
            EXPECT_EQ(ReadAll(temp / "out" / "default.xex"), program);
        }
    }
}

TEST(PackageExtract, ReportsTheOutputPathWhenWritingFails) {
    TempFolder temp;
    PackageBuilder builder;
    builder.AddFile("default.xex", "tiny program");
    testing::WritePackage(builder, temp / "p");

    // A folder where the file must go.
    const fs::path out = temp / "out";
    fs::create_directories(out / "default.xex");
    EXPECT_EQ(Unpack(temp / "p", out),
              "Couldn't write " + (out / "default.xex").string() + ". Is the folder read-only?");

    // A full disk; the few bytes only reach it when the file is closed, and that
    // failure must not pass as success.
    if (fs::exists("/dev/full")) {
        fs::create_directories(temp / "full");
        fs::create_symlink("/dev/full", temp / "full" / "default.xex");
        EXPECT_EQ(Unpack(temp / "p", temp / "full"),
                  "Ran out of space writing " + (temp / "full" / "default.xex").string() + ".");
    }
}

TEST(PackageExtract, DamagedChainFails) {
    TempFolder temp;
    PackageBuilder builder;
    builder.AddFile("default.xex", Pattern(3 * 4096, 2), -1, BlockLayout::kChainForward);
    testing::WritePackage(builder, temp / "p");
    // Point data block 1's next-block entry (first table copy) far past the end.
    {
        std::fstream f(temp / "p", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0xA000 + 1 * 24 + 0x15);
        f.write("\x00\x40\x00", 3);
    }
    EXPECT_EQ(Unpack(temp / "p", temp / "out"), "The package is incomplete or damaged.");
}

}  // namespace
}  // namespace wobblecrest
