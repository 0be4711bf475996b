#include "game/engine/resources/attach_point_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/engine/memory/game_alloc.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"

namespace game {

namespace {

// Body pieces written by hand: counts and indices big-endian, names padded
// with zeros to 64 bytes (a name of 64 bytes has no terminator).
std::string Entry(const std::string& name, uint32_t first, uint32_t frames) {
    std::string out = name;
    out.resize(kAttachPointNameSize, '\0');
    AppendBigEndian(out, first);
    AppendBigEndian(out, frames);
    return out;
}

// Record i holds x = 100 + i; the other four words stay zero.
std::string Records(uint32_t count) {
    std::string out;
    for (uint32_t i = 0; i < count; ++i) {
        AppendBigEndian(out, 100 + i);
        out.append(16, '\0');
    }
    return out;
}

std::string Body(const std::vector<std::string>& entries, uint32_t record_count,
                 uint32_t records_written) {
    std::string out;
    AppendBigEndian(out, static_cast<uint32_t>(entries.size()));
    for (const std::string& entry : entries) out += entry;
    AppendBigEndian(out, record_count);
    return out + Records(records_written);
}

uint32_t RecordX(const uint8_t* record) {
    return static_cast<uint32_t>(record[0]) << 24 | record[1] << 16 | record[2] << 8 | record[3];
}

class AttachPointTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(memory_.ready()); }

    bool Load(AttachPointTable& table, const std::string& body) {
        const std::string bytes = BlobFile(kAttachPointTableType, body);
        MemoryFile file(bytes);
        return table.Load(&file);
    }
    // Parses body exactly as given, without the header's padding.
    bool ParseRaw(AttachPointTable& table, const std::string& body) {
        void* buffer = GameAlloc(static_cast<uint32_t>(body.size()),
                                 ResourceBlob::GetMemoryTag(kAttachPointTableType));
        if (buffer == nullptr) return false;
        std::memcpy(buffer, body.data(), body.size());
        return table.SetStorage(buffer, static_cast<uint32_t>(body.size())) && table.Parse();
    }

    GameMemory memory_;
};

TEST_F(AttachPointTableTest, FindsNamedPointsAndTheirFrameRecords) {
    AttachPointTable table;
    ASSERT_TRUE(
        Load(table, Body({Entry("root", 0, 3), Entry("hand", 3, 2), Entry("root", 4, 1)}, 5, 5)));
    EXPECT_EQ(table.entryCount(), 3u);
    EXPECT_EQ(table.recordCount(), 5u);

    const AttachPointEntry* root = table.Find("root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FirstRecord(), 0u);  // the first of two equal names
    EXPECT_EQ(root->FrameCount(), 3u);
    EXPECT_EQ(table.Find("hand")->FirstRecord(), 3u);
    EXPECT_EQ(table.Find("han"), nullptr);
    EXPECT_EQ(table.Find("missing"), nullptr);
    EXPECT_EQ(table.Find(nullptr), nullptr);

    struct Case {
        const char* name;
        uint32_t frame;
        int64_t x;  // -1: no record
    };
    const Case cases[] = {
        {"root", 0, 100}, {"root", 2, 102},   {"root", 3, -1},           {"hand", 1, 104},
        {"hand", 2, -1},  {"missing", 0, -1}, {"root", 0xFFFFFFFFu, -1},
    };
    for (const Case& c : cases) {
        const uint8_t* record = table.GetRecord(c.name, c.frame);
        if (c.x < 0) {
            EXPECT_EQ(record, nullptr) << c.name << " " << c.frame;
        } else {
            ASSERT_NE(record, nullptr) << c.name << " " << c.frame;
            EXPECT_EQ(RecordX(record), c.x) << c.name << " " << c.frame;
        }
    }
}

TEST_F(AttachPointTableTest, EmptyTableParsesAndFindsNothing) {
    AttachPointTable table;
    ASSERT_TRUE(Load(table, Body({}, 0, 0)));
    EXPECT_EQ(table.Find(""), nullptr);
    EXPECT_EQ(table.Find("root"), nullptr);
    EXPECT_EQ(table.GetRecord("root", 0), nullptr);
}

TEST_F(AttachPointTableTest, NamesCompareOverTheirSixtyFourBytes) {
    const std::string full(kAttachPointNameSize, 'a');
    AttachPointTable table;
    ASSERT_TRUE(Load(table, Body({Entry(full, 0, 1)}, 1, 1)));
    // A longer name matches on its first 64 bytes; a shorter one does not.
    EXPECT_NE(table.Find(std::string(70, 'a').c_str()), nullptr);
    EXPECT_NE(table.Find(full.c_str()), nullptr);
    EXPECT_EQ(table.Find(std::string(63, 'a').c_str()), nullptr);
    EXPECT_NE(table.GetRecord(std::string(70, 'a').c_str(), 0), nullptr);
}

TEST_F(AttachPointTableTest, RecordsOutsideTheTableAreRefused) {
    AttachPointTable table;
    // "far" claims frames beyond the five records; "wrap" would reach record 0
    // again if its index were summed in 32 bits.
    ASSERT_TRUE(Load(table, Body({Entry("far", 4, 3), Entry("wrap", 0xFFFFFFFFu, 2)}, 5, 5)));
    ASSERT_NE(table.GetRecord("far", 0), nullptr);
    EXPECT_EQ(RecordX(table.GetRecord("far", 0)), 104u);
    EXPECT_EQ(table.GetRecord("far", 1), nullptr);
    EXPECT_EQ(table.GetRecord("far", 2), nullptr);
    EXPECT_EQ(table.GetRecord("wrap", 0), nullptr);
    EXPECT_EQ(table.GetRecord("wrap", 1), nullptr);
}

TEST_F(AttachPointTableTest, CountsThatClaimMoreThanTheBodyFail) {
    // 0x38E38E39 entries of 72 bytes are 0x100000008 bytes, 8 in 32 bits;
    // 0x0CCCCCCD records of 20 bytes are 0x100000004 bytes, 4 in 32 bits.
    std::string entries_wrap;
    AppendBigEndian(entries_wrap, 0x38E38E39u);
    entries_wrap += std::string(8, '\0');
    AppendBigEndian(entries_wrap, 0);  // a 32-bit product would find no records here
    const std::string records_wrap = Body({Entry("root", 0, 1)}, 0x0CCCCCCDu, 1);
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"entries wrap in 32 bits", entries_wrap},
        {"records wrap in 32 bits", records_wrap},
        {"most entries", Body({}, 0, 0).replace(0, 4, "\xFF\xFF\xFF\xFF")},
        {"one entry too many",
         Body({Entry("root", 0, 1)}, 1, 1).replace(0, 4, std::string("\0\0\0\x09", 4))},
        {"one record too many", Body({Entry("root", 0, 1)}, 200, 1)},
    };
    for (const Case& c : cases) {
        AttachPointTable table;
        EXPECT_FALSE(Load(table, c.body)) << c.what;
        EXPECT_FALSE(table.loaded()) << c.what;
        EXPECT_EQ(table.entryCount(), 0u) << c.what;
        EXPECT_EQ(table.Find("root"), nullptr) << c.what;
    }
}

TEST_F(AttachPointTableTest, TruncatedBodiesFail) {
    const std::string good = Body({Entry("root", 0, 2)}, 2, 2);
    AttachPointTable table;
    ASSERT_TRUE(ParseRaw(table, good));
    // Cut inside the entry count, the entries, the record count and the records.
    for (const size_t size : {size_t{2}, size_t{40}, size_t{78}, good.size() - 1}) {
        AttachPointTable cut;
        EXPECT_FALSE(ParseRaw(cut, good.substr(0, size))) << size;
    }
}

TEST_F(AttachPointTableTest, UnloadAndAFailedReloadForgetTheTable) {
    AttachPointTable table;
    ASSERT_TRUE(Load(table, Body({Entry("root", 0, 1)}, 1, 1)));
    table.Unload();
    EXPECT_EQ(table.entryCount(), 0u);
    EXPECT_EQ(table.recordCount(), 0u);
    EXPECT_EQ(table.storage(), nullptr);
    EXPECT_EQ(table.Find("root"), nullptr);

    ASSERT_TRUE(Load(table, Body({Entry("root", 0, 1)}, 1, 1)));
    const std::string other_bytes = BlobFile(kAttachPointTableType + 1, Body({}, 0, 0));
    MemoryFile other_type(other_bytes);
    EXPECT_FALSE(table.Load(&other_type));
    EXPECT_EQ(table.Find("root"), nullptr);
    EXPECT_EQ(table.GetRecord("root", 0), nullptr);
}

}  // namespace

}  // namespace game
