// Reference counts, the handle table, TLS slots and the guest stack region.
#include <gtest/gtest.h>

#include <thread>

#include "runtime/kernel/guest_stack_allocator.h"
#include "runtime/kernel/kernel_constants.h"
#include "runtime/kernel/object_table.h"
#include "runtime/kernel/tls_slots.h"
#include "runtime/kernel/xevent.h"
#include "runtime/kernel/xmutant.h"

namespace kiv::kernel {
namespace {

class Probe : public XEvent {
public:
    explicit Probe(bool* destroyed) : XEvent(true, false), destroyed_(destroyed) {}
    ~Probe() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

TEST(XObjectTest, LastReleaseDestroys) {
    bool destroyed = false;
    Probe* probe = new Probe(&destroyed);
    probe->Retain();
    EXPECT_EQ(probe->ref_count(), 2u);
    probe->Release();
    EXPECT_FALSE(destroyed);
    probe->Release();
    EXPECT_TRUE(destroyed);
}

TEST(ObjectTableTest, HandlesHoldReferencesUntilClosed) {
    bool destroyed = false;
    ObjectTable table;
    uint32_t handle;
    {
        auto probe = make_object<Probe>(&destroyed);
        handle = table.AddHandle(probe.get());
        EXPECT_NE(handle, 0u);
        EXPECT_NE(table.AddHandle(probe.get()), handle);
    }
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(table.LookupAs<XEvent>(handle));
    EXPECT_FALSE(table.LookupAs<XMutant>(handle));  // wrong type
    EXPECT_TRUE(table.RemoveHandle(handle));
    EXPECT_FALSE(table.RemoveHandle(handle));
    EXPECT_FALSE(table.Lookup(handle));
    EXPECT_FALSE(destroyed);  // the second handle still holds it
    EXPECT_TRUE(table.RemoveHandle(handle + 4));
    EXPECT_TRUE(destroyed);
}

TEST(TlsSlotsTest, ValuesArePerThreadAndFreshSlotsReadNull) {
    const auto slot = AllocateTlsSlot();
    ASSERT_TRUE(slot.has_value());
    int a = 0, b = 0;
    EXPECT_EQ(GetTlsValue(*slot), nullptr);
    EXPECT_TRUE(SetTlsValue(*slot, &a));
    void* other_seen = &b;
    std::thread([&] {
        other_seen = GetTlsValue(*slot);
        SetTlsValue(*slot, &b);
    }).join();
    EXPECT_EQ(other_seen, nullptr);
    EXPECT_EQ(GetTlsValue(*slot), &a);

    EXPECT_TRUE(FreeTlsSlot(*slot));
    EXPECT_FALSE(FreeTlsSlot(*slot));
    EXPECT_FALSE(SetTlsValue(*slot, &a));
    EXPECT_EQ(GetTlsValue(*slot), nullptr);
    // Reallocated (lowest free number first): the old value is gone.
    const auto again = AllocateTlsSlot();
    ASSERT_EQ(again, slot);
    EXPECT_EQ(GetTlsValue(*again), nullptr);
    FreeTlsSlot(*again);
    EXPECT_FALSE(SetTlsValue(kTlsSlotCount, &a));
}

TEST(TlsSlotsTest, RunsOutAfterAllSlots) {
    std::vector<uint32_t> slots;
    while (auto slot = AllocateTlsSlot()) slots.push_back(*slot);
    EXPECT_EQ(slots.size(), kTlsSlotCount);
    for (uint32_t slot : slots) FreeTlsSlot(slot);
}

TEST(GuestStackAllocatorTest, FirstFitRoundsAndMerges) {
    GuestStackAllocator stacks(0x70000000, 0x4000);
    EXPECT_FALSE(stacks.Allocate(0).has_value());
    const auto a = stacks.Allocate(1);       // one page
    const auto b = stacks.Allocate(0x1001);  // two pages
    const auto c = stacks.Allocate(0x1000);
    EXPECT_EQ(a, 0x70000000u);
    EXPECT_EQ(b, 0x70001000u);
    EXPECT_EQ(c, 0x70003000u);
    EXPECT_FALSE(stacks.Allocate(1).has_value());
    EXPECT_FALSE(stacks.Free(0x70000800));
    EXPECT_TRUE(stacks.Free(*a));
    EXPECT_TRUE(stacks.Free(*c));
    EXPECT_FALSE(stacks.Allocate(0x2000).has_value());  // two separate single pages
    EXPECT_TRUE(stacks.Free(*b));
    EXPECT_EQ(stacks.Allocate(0x4000), 0x70000000u);  // all merged back
}

}  // namespace
}  // namespace kiv::kernel
