#include "runtime/guest/indirect_call.h"

#include <gtest/gtest.h>

#include "runtime/guest/guest_memory.h"
#include "tests/runtime/guest/capture_sink.h"

namespace kiv::runtime {
namespace {

constexpr uint32_t kCodeBase = 0x820A0000;
constexpr uint32_t kCodeSize = 0x3F81CC;
constexpr uint32_t kTableAddress = 0x82550000;
constexpr uint32_t kSentinel = 0xDEADBEEF;

int g_calls[4];
void FnA(PPCContext& ctx, uint8_t*) {
    ++g_calls[0];
    ctx.r3 = 0xA;
}
void FnB(PPCContext& ctx, uint8_t*) {
    ++g_calls[1];
    ctx.r3 = 0xB;
}
void FnC(PPCContext& ctx, uint8_t*) {
    ++g_calls[2];
    ctx.r3 = 0xC;
}
void FnD(PPCContext& ctx, uint8_t*) {
    ++g_calls[3];
    ctx.r3 = 0xD;
}
void Bogus(PPCContext& ctx, uint8_t*) { ctx.r3 = 0xBAD; }

// FnD lies just past the table's range: only the slow lookup can find it.
const PPCFuncMapping kTable[] = {
    {kCodeBase, FnA},
    {kCodeBase + 0x1230, FnB},
    {kCodeBase + 0x4081C8, FnC},  // the last offset the table covers
    {kCodeBase + 0x4081CC, FnD},
    {0, nullptr},
};

class IndirectCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        memory_ = guest::GuestMemory::Reserve();
        ASSERT_NE(memory_, nullptr);
        base_ = memory_->base();
        PPCImageInfo info{};
        info.code_base = kCodeBase;
        info.code_size = kCodeSize;
        info.image_base = 0x82000000;
        info.image_size = 0x550000;
        info.function_table = kTable;
        RegisterImage(info);
        FillIndirectCallTable(base_, info);
        ctx_ = {};
        ctx_.indirect_target = kSentinel;
        std::fill(std::begin(g_calls), std::end(g_calls), 0);
    }
    uint64_t EntryAt(uint32_t target) {
        uint64_t entry;
        std::memcpy(&entry, guest::Translate(base_, kTableAddress + (target - kCodeBase) * 2), 8);
        return entry;
    }
    void SetEntry(uint32_t target, PPCFunc* fn) {
        const uint64_t entry = reinterpret_cast<uint64_t>(fn);
        std::memcpy(guest::Translate(base_, kTableAddress + (target - kCodeBase) * 2), &entry, 8);
    }
    std::unique_ptr<guest::GuestMemory> memory_;
    uint8_t* base_ = nullptr;
    PPCContext ctx_{};
};

TEST_F(IndirectCallTest, TableIsFilledInHostOrderAtImageEnd) {
    EXPECT_EQ(EntryAt(kCodeBase), reinterpret_cast<uint64_t>(&FnA));
    EXPECT_EQ(EntryAt(kCodeBase + 0x1230), reinterpret_cast<uint64_t>(&FnB));
    EXPECT_EQ(EntryAt(kCodeBase + 0x1234), 0u);
    EXPECT_EQ(EntryAt(kCodeBase + 0x4081C8), reinterpret_cast<uint64_t>(&FnC));
    // Nothing is written past the range, even for a function in the table.
    EXPECT_EQ(EntryAt(kCodeBase + 0x4081CC), 0u);
}

TEST_F(IndirectCallTest, LookupCases) {
    struct Case {
        const char* name;
        uint32_t target;
        PPCFunc* expected;
        bool slow;  // went to ResolveIndirectFunction and left the target
    };
    const Case cases[] = {
        {"table hit", kCodeBase + 0x1230, FnB, false},
        {"first function", kCodeBase, FnA, false},
        {"last offset in range", kCodeBase + 0x4081C8, FnC, false},
        // A branch ignores the target's two low bits; reading the table at the unaligned
        // offset would take half of one pointer and half of the next.
        {"low bits ignored", kCodeBase + 0x1233, FnB, false},
        {"low bits ignored at the range end", kCodeBase + 0x4081CB, FnC, false},
        {"zero entry, not a function", kCodeBase + 0x1234, nullptr, true},
        {"below code base", kCodeBase - 4, nullptr, true},
        {"far below code base", 0x10000, nullptr, true},
        {"offset past 0x4081CB", kCodeBase + 0x4081CC, FnD, true},
        {"far above", 0xFFFFFFF0, nullptr, true},
    };
    for (const Case& c : cases) {
        ctx_.indirect_target = kSentinel;
        EXPECT_EQ(LookupIndirect(ctx_, base_, c.target), c.expected) << c.name;
        EXPECT_EQ(ctx_.indirect_target, c.slow ? c.target : kSentinel) << c.name;
    }
}

TEST_F(IndirectCallTest, OutOfRangeTargetNeverReadsTheTable) {
    // A stale pointer just past the range must not be taken.
    SetEntry(kCodeBase + 0x4081CC, Bogus);
    EXPECT_EQ(LookupIndirect(ctx_, base_, kCodeBase + 0x4081CC), FnD);
}

TEST_F(IndirectCallTest, ZeroEntryOfAFunctionIsResolvedSlowly) {
    SetEntry(kCodeBase + 0x1230, nullptr);
    EXPECT_EQ(LookupIndirect(ctx_, base_, kCodeBase + 0x1230), FnB);
    EXPECT_EQ(ctx_.indirect_target, kCodeBase + 0x1230);
}

TEST_F(IndirectCallTest, CallSetsLinkAndSkipsNonFunctionsWithALog) {
    auto sink = kiv::test::CaptureSink::Install({"cpu"});
    CallIndirect(ctx_, base_, kCodeBase + 0x1230, 0x82001004);
    EXPECT_EQ(g_calls[1], 1);
    EXPECT_EQ(ctx_.r3, 0xBu);
    EXPECT_EQ(ctx_.lr, 0x82001004u);
    EXPECT_TRUE(sink->Take().empty());

    ctx_.r3 = 7;
    CallIndirect(ctx_, base_, 0x12345678, 0x82001008);
    EXPECT_EQ(ctx_.r3, 7u);
    EXPECT_EQ(ctx_.indirect_target, 0x12345678u);
    const auto records = sink->Take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].logger, "cpu");
    EXPECT_NE(records[0].text.find("12345678"), std::string::npos);
}

TEST(FunctionTableTest, FindFunctionBinarySearch) {
    const auto entries = TableEntries(kTable);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(FindFunction(entries, kCodeBase), FnA);
    EXPECT_EQ(FindFunction(entries, kCodeBase + 0x4081CC), FnD);
    EXPECT_EQ(FindFunction(entries, kCodeBase + 0x1230), FnB);
    EXPECT_EQ(FindFunction(entries, kCodeBase + 0x122C), nullptr);
    EXPECT_EQ(FindFunction(entries, kCodeBase - 1), nullptr);
    EXPECT_EQ(FindFunction(entries, 0xFFFFFFFF), nullptr);
    EXPECT_EQ(FindFunction({}, kCodeBase), nullptr);
    EXPECT_TRUE(TableEntries(nullptr).empty());
}

TEST(FunctionTableTest, WellFormedTables) {
    EXPECT_TRUE(IsWellFormedTable(TableEntries(kTable)));
    const PPCFuncMapping unsorted[] = {{2, FnA}, {1, FnB}};
    const PPCFuncMapping duplicate_guest[] = {{1, FnA}, {1, FnB}};
    const PPCFuncMapping duplicate_host[] = {{1, FnA}, {2, FnA}};
    const PPCFuncMapping null_host[] = {{1, FnA}, {2, nullptr}};
    EXPECT_FALSE(IsWellFormedTable(unsorted));
    EXPECT_FALSE(IsWellFormedTable(duplicate_guest));
    EXPECT_FALSE(IsWellFormedTable(duplicate_host));
    EXPECT_FALSE(IsWellFormedTable(null_host));
}

}  // namespace
}  // namespace kiv::runtime
