#include "runtime/memory/page_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

namespace kiv::memory {
namespace {

struct MapCase {
    const char* name;
    std::size_t length;
    std::size_t alignment;
    friend std::ostream& operator<<(std::ostream& out, const MapCase& c) { return out << c.name; }
};

class PageMappingTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(PageMappingTest, AlignedZeroFilledAndWritableToTheLastByte) {
    const MapCase& c = GetParam();
    auto* block = static_cast<uint8_t*>(MapPages(c.length, c.alignment, PageAccess::kReadWrite));
    ASSERT_NE(block, nullptr);
    const std::size_t alignment = c.alignment > HostPageSize() ? c.alignment : HostPageSize();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[c.length - 1], 0);
    std::memset(block, 0xA5, c.length);
    EXPECT_EQ(block[c.length - 1], 0xA5);
    UnmapPages(block, c.length);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageMappingTest,
                         ::testing::Values(MapCase{"OneByte", 1, 0},
                                           MapCase{"SmallAlignmentIsThePage", 100, 16},
                                           MapCase{"PagePlusOne", 4097, 4096},
                                           MapCase{"LargeAlignment", 100, 0x100000},
                                           MapCase{"LargeBlockLargeAlignment", 0x2800000, 0x10000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageMapping, RefusesEmptyBlocksAndAlignmentsThatAreNotPowersOfTwo) {
    EXPECT_EQ(MapPages(0, 0, PageAccess::kReadWrite), nullptr);
    EXPECT_EQ(MapPages(100, 3 * 4096, PageAccess::kReadWrite), nullptr);
    EXPECT_EQ(MapPages(SIZE_MAX, 0, PageAccess::kReadWrite), nullptr);
}

TEST(PageMapping, BlocksOfEveryAccessCanBeMappedAndUnmapped) {
    for (PageAccess access : {PageAccess::kNone, PageAccess::kRead, PageAccess::kReadWrite}) {
        void* block = MapPages(HostPageSize(), 0, access);
        ASSERT_NE(block, nullptr);
        UnmapPages(block, HostPageSize());
    }
    UnmapPages(nullptr, HostPageSize());  // ignored
}

}  // namespace
}  // namespace kiv::memory
