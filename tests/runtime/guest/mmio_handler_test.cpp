#include "runtime/guest/mmio_handler.h"

#include <gtest/gtest.h>

#include "runtime/guest/mmio_access.h"
#include "tests/runtime/guest/capture_sink.h"

namespace kiv::runtime {
namespace {

TEST(MMIOHandlerTest, WindowBounds) {
    EXPECT_FALSE(MMIOHandler::IsInRange(0x7EFFFFFF));
    EXPECT_TRUE(MMIOHandler::IsInRange(0x7F000000));
    EXPECT_TRUE(MMIOHandler::IsInRange(0x7FFFFFFF));
    EXPECT_FALSE(MMIOHandler::IsInRange(0x80000000));
    EXPECT_NE(MMIOHandler::global_handler(), nullptr);
    EXPECT_EQ(MMIOHandler::global_handler(), MMIOHandler::global_handler());
}

TEST(MMIOHandlerTest, OutsideTheWindowNothingIsTouched) {
    MMIOHandler handler;
    uint32_t value = 77;
    EXPECT_FALSE(handler.CheckLoad(0x82000000, &value));
    EXPECT_EQ(value, 77u);
    EXPECT_FALSE(handler.CheckStore(0x7EFFFFFC, 1));
}

TEST(MMIOHandlerTest, UnmappedRegistersReadZeroAndAreLoggedOncePerAddress) {
    auto sink = kiv::test::CaptureSink::Install({"cpu"});
    MMIOHandler handler;
    uint32_t value = 77;
    EXPECT_TRUE(handler.CheckLoad(0x7FC80010, &value));
    EXPECT_EQ(value, 0u);
    value = 77;
    EXPECT_TRUE(handler.CheckLoad(0x7FC80010, &value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(handler.CheckStore(0x7FC80010, 5));  // already reported
    EXPECT_TRUE(handler.CheckStore(0x7FC80014, 5));
    const auto records = sink->Take();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].logger, "cpu");
    EXPECT_NE(records[0].text.find("7FC80010"), std::string::npos);
    EXPECT_NE(records[1].text.find("7FC80014"), std::string::npos);
}

TEST(MMIOHandlerTest, RegisteredRangeServesItsAddresses) {
    MMIOHandler handler;
    uint32_t last_store_address = 0, last_store_value = 0;
    ASSERT_TRUE(handler.RegisterRange(
        0x7FC00000, 0x7FC0FFFF, [](uint32_t address) { return address ^ 0xFFFF; },
        [&](uint32_t address, uint32_t value) {
            last_store_address = address;
            last_store_value = value;
        }));
    uint32_t value = 0;
    EXPECT_TRUE(handler.CheckLoad(0x7FC00004, &value));
    EXPECT_EQ(value, 0x7FC0FFFBu);
    EXPECT_TRUE(handler.CheckStore(0x7FC0FFFF, 0x1234));
    EXPECT_EQ(last_store_address, 0x7FC0FFFFu);
    EXPECT_EQ(last_store_value, 0x1234u);
    EXPECT_TRUE(handler.CheckLoad(0x7FC10000, &value));  // next to the range: unmapped
    EXPECT_EQ(value, 0u);

    // Refused: overlap at either end, outside the window, reversed.
    EXPECT_FALSE(handler.RegisterRange(0x7FC0FFFF, 0x7FC1FFFF, nullptr, nullptr));
    EXPECT_FALSE(handler.RegisterRange(0x7FBF0000, 0x7FC00000, nullptr, nullptr));
    EXPECT_FALSE(handler.RegisterRange(0x7EFFFFFF, 0x7F00FFFF, nullptr, nullptr));
    EXPECT_FALSE(handler.RegisterRange(0x7F200000, 0x7F100000, nullptr, nullptr));
    EXPECT_TRUE(handler.RegisterRange(0x7FC10000, 0x7FC10003, nullptr, nullptr));
}

TEST(MMIOAccessTest, WordAccessesInTheWindowReachTheHandlerNotMemory) {
    auto memory = guest::GuestMemory::Reserve();
    ASSERT_NE(memory, nullptr);
    uint8_t* base = memory->base();
    // The process-wide handler keeps its ranges: claim this one once, with state that
    // outlives the test.
    static uint32_t stored_address = 0, stored_value = 0;
    static const bool claimed = MMIOHandler::global_handler()->RegisterRange(
        0x7F100000, 0x7F1000FF, [](uint32_t address) { return 0xAB000000u | (address & 0xFF); },
        [](uint32_t address, uint32_t value) {
            stored_address = address;
            stored_value = value;
        });
    ASSERT_TRUE(claimed);
    stored_address = stored_value = 0;
    guest::StoreU32(base, 0x7F100010, 0x11111111);  // what memory would give

    EXPECT_EQ(LoadU32OrRegister(base, 0x7F100010), 0xAB000010u);
    StoreU32OrRegister(base, 0x7F100020, 0x01020304);
    EXPECT_EQ(stored_address, 0x7F100020u);
    EXPECT_EQ(stored_value, 0x01020304u);  // host order, as the register holds it
    EXPECT_EQ(guest::LoadU32(base, 0x7F100020), 0u);

    // Just outside the window: ordinary big-endian memory.
    for (uint32_t address : {0x7EFFFFFCu, 0x80000000u}) {
        StoreU32OrRegister(base, address, 0xCAFEF00D);
        EXPECT_EQ(guest::LoadU32(base, address), 0xCAFEF00Du) << std::hex << address;
        EXPECT_EQ(base[address], 0xCA) << std::hex << address;
        EXPECT_EQ(LoadU32OrRegister(base, address), 0xCAFEF00Du) << std::hex << address;
    }
    EXPECT_EQ(stored_address, 0x7F100020u);
}

}  // namespace
}  // namespace kiv::runtime
