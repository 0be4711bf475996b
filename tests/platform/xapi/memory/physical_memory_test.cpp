#include "platform/xapi/memory/physical_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/xapi/memory/memory_constants.h"

namespace xapi {
namespace {

struct AllocCase {
    const char* name;
    uint32_t size;
    uint32_t alignment;
    uint32_t protect;
    uint32_t expected_size;  // 0 = refused
    friend std::ostream& operator<<(std::ostream& out, const AllocCase& c) { return out << c.name; }
};

class PhysicalAllocTest : public ::testing::TestWithParam<AllocCase> {};

TEST_P(PhysicalAllocTest, SizeAlignmentAndRefusals) {
    const AllocCase& c = GetParam();
    void* block = XPhysicalAlloc(c.size, 0xFFFFFFFF, c.alignment, c.protect);
    if (c.expected_size == 0) {
        EXPECT_EQ(block, nullptr);
        return;
    }
    ASSERT_NE(block, nullptr);
    const uint32_t alignment = c.alignment > kXPhysPageSize ? c.alignment : kXPhysPageSize;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
    EXPECT_EQ(XPhysicalSize(block), c.expected_size);
    XPhysicalFree(block);
    EXPECT_EQ(XPhysicalSize(block), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicalAllocTest,
    ::testing::Values(AllocCase{"OneByteIsOnePage", 1, 0, kXPhysReadWrite, kXPhysPageSize},
                      AllocCase{"PageIsOnePage", 4096, 0, kXPhysReadWrite, 4096},
                      AllocCase{"PagePlusOneIsTwo", 4097, 0, kXPhysReadWrite, 8192},
                      AllocCase{"HeapSized", 0x2800000, 0, kXPhysReadWrite, 0x2800000},
                      AllocCase{"LargeAlignment", 100, 0x100000, kXPhysReadWrite, kXPhysPageSize},
                      AllocCase{"SmallAlignmentIsPage", 100, 16, kXPhysReadWrite, kXPhysPageSize},
                      AllocCase{"WriteCombineAccepted", 10, 0, kXPhysReadWrite | kXPhysWriteCombine,
                                kXPhysPageSize},
                      AllocCase{"LargePagesRound", 10, 0, kXPhysReadWrite | kXPhysLargePages,
                                kXPhysLargePageSize},
                      AllocCase{"ReadOnly", 10, 0, kXPhysReadOnly, kXPhysPageSize},
                      AllocCase{"ZeroSize", 0, 0, kXPhysReadWrite, 0},
                      AllocCase{"AlignmentNotPowerOfTwo", 10, 3000, kXPhysReadWrite, 0},
                      AllocCase{"NoAccessBits", 10, 0, 0, 0},
                      AllocCase{"TwoAccessBits", 10, 0, kXPhysReadWrite | kXPhysReadOnly, 0},
                      AllocCase{"ExecuteRefused", 10, 0, 0x40, 0},
                      AllocCase{"TooLargeForItsSize", 0xFFFFFFFF, 0, kXPhysReadWrite, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicalMemoryTest, BlocksAreZeroedWritableAndDistinct) {
    auto* a = static_cast<uint8_t*>(XPhysicalAlloc(10000, 0xFFFFFFFF, 0, kXPhysReadWrite));
    auto* b = static_cast<uint8_t*>(XPhysicalAlloc(10000, 0xFFFFFFFF, 0, kXPhysReadWrite));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (uint32_t i = 0; i < XPhysicalSize(a); ++i) ASSERT_EQ(a[i], 0) << i;
    std::memset(a, 0xAB, XPhysicalSize(a));
    std::memset(b, 0xCD, XPhysicalSize(b));
    EXPECT_EQ(a[12287], 0xAB);
    EXPECT_EQ(b[0], 0xCD);
    XPhysicalFree(a);
    EXPECT_EQ(XPhysicalSize(b), 12288u);
    XPhysicalFree(b);
}

TEST(PhysicalMemoryTest, ForeignPointersAreIgnored) {
    auto* block = static_cast<uint8_t*>(XPhysicalAlloc(8192, 0xFFFFFFFF, 0, kXPhysReadWrite));
    ASSERT_NE(block, nullptr);
    int local = 0;
    EXPECT_EQ(XPhysicalSize(nullptr), 0u);
    EXPECT_EQ(XPhysicalSize(&local), 0u);
    EXPECT_EQ(XPhysicalSize(block + 16), 0u);  // only the start names the block
    XPhysicalFree(nullptr);
    XPhysicalFree(&local);
    XPhysicalFree(block + 16);
    EXPECT_EQ(XPhysicalSize(block), 8192u);
    block[8191] = 1;  // still mapped
    XPhysicalFree(block);
}

}  // namespace
}  // namespace xapi
