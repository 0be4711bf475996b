#include "runtime/guest/guest_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace kiv::guest {
namespace {

class GuestMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        memory_ = GuestMemory::Reserve();
        ASSERT_NE(memory_, nullptr);
        base_ = memory_->base();
    }
    std::array<uint8_t, 8> RawAt(uint32_t address) {
        std::array<uint8_t, 8> bytes;
        std::memcpy(bytes.data(), base_ + HostOffset(address), bytes.size());
        return bytes;
    }
    std::unique_ptr<GuestMemory> memory_;
    uint8_t* base_ = nullptr;
};

TEST(GuestAddressTest, HighAddressesAreSkewed) {
    struct Case {
        uint32_t address;
        uint64_t offset;
    };
    for (const Case& c :
         {Case{0x00000000, 0x00000000}, Case{0x82000000, 0x82000000}, Case{0xDFFFFFFF, 0xDFFFFFFF},
          Case{0xE0000000, 0xE0001000}, Case{0xFFFFFFFF, 0x100000FFFull}}) {
        EXPECT_EQ(HostOffset(c.address), c.offset) << std::hex << c.address;
    }
}

TEST_F(GuestMemoryTest, WholeSpaceIncludingSkewIsWritable) {
    StoreU32(base_, 0xFFFFFFFC, 0xA1B2C3D4);
    StoreU8(base_, 0xDFFFFFFF, 0x5A);
    StoreU8(base_, 0xE0000000, 0x6B);
    EXPECT_EQ(LoadU32(base_, 0xFFFFFFFC), 0xA1B2C3D4u);
    // The two neighbours do not overlap: 0x1000 bytes of unused space lie between.
    EXPECT_EQ(base_[0xDFFFFFFFull], 0x5A);
    EXPECT_EQ(base_[0xE0001000ull], 0x6B);
    EXPECT_EQ(base_[0xE0000000ull], 0);
}

TEST_F(GuestMemoryTest, IntegersAreBigEndianInMemory) {
    StoreU16(base_, 0x1000, 0x1122);
    StoreU32(base_, 0x1010, 0x11223344);
    StoreU64(base_, 0x1020, 0x1122334455667788ull);
    EXPECT_EQ(RawAt(0x1000)[0], 0x11);
    EXPECT_EQ(RawAt(0x1000)[1], 0x22);
    EXPECT_EQ(RawAt(0x1010), (std::array<uint8_t, 8>{0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0}));
    EXPECT_EQ(RawAt(0x1020),
              (std::array<uint8_t, 8>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}));
    EXPECT_EQ(LoadU16(base_, 0x1000), 0x1122);
    EXPECT_EQ(LoadU32(base_, 0x1010), 0x11223344u);
    EXPECT_EQ(LoadU64(base_, 0x1020), 0x1122334455667788ull);
    // Unaligned accesses are byte-exact too.
    StoreU32(base_, 0x1031, 0xCAFEBABE);
    EXPECT_EQ(LoadU32(base_, 0x1031), 0xCAFEBABEu);
    EXPECT_EQ(LoadU16(base_, 0x1032), 0xFEBA);
}

TEST_F(GuestMemoryTest, SinglesAreWidenedAndNarrowed) {
    StoreF32(base_, 0x2000, 1.5);
    EXPECT_EQ(RawAt(0x2000)[0], 0x3F);
    EXPECT_EQ(RawAt(0x2000)[1], 0xC0);
    EXPECT_EQ(LoadU32(base_, 0x2000), 0x3FC00000u);
    // 0.1 is not a single: the store rounds it, the load widens the rounded value.
    StoreF32(base_, 0x2004, 0.1);
    EXPECT_EQ(LoadU32(base_, 0x2004), 0x3DCCCCCDu);
    EXPECT_EQ(LoadF32(base_, 0x2004), static_cast<double>(0.1f));
    StoreF64(base_, 0x2010, -2.0);
    EXPECT_EQ(LoadU64(base_, 0x2010), 0xC000000000000000ull);
    EXPECT_EQ(LoadF64(base_, 0x2010), -2.0);
    StoreU32(base_, 0x2020, 0x7FC00000);
    EXPECT_TRUE(std::isnan(LoadF32(base_, 0x2020)));
}

TEST_F(GuestMemoryTest, VectorsIgnoreLowBitsAndReverseBytes) {
    for (uint32_t i = 0; i < 16; ++i) StoreU8(base_, 0x3000 + i, static_cast<uint8_t>(i));
    const PPCVRegister v = LoadVector(base_, 0x300B);  // low bits dropped: 0x3000
    for (int i = 0; i < 16; ++i) EXPECT_EQ(v.u8[i], 15 - i) << i;
    // The first guest word is the highest host word.
    EXPECT_EQ(v.u32[3], 0x00010203u);

    StoreVector(base_, 0x3017, v);  // lands at 0x3010
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(LoadU8(base_, 0x3010 + i), i) << i;
    EXPECT_EQ(LoadU8(base_, 0x3020), 0);
}

}  // namespace
}  // namespace kiv::guest
