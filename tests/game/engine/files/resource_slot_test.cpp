#include "game/engine/files/resource_slot.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/game/engine/files/game_memory.h"

namespace game {

namespace {

class CountingTable : public ResourceTable {
public:
    int32_t Find(const char*) override { return -1; }
    void AddReference(int32_t id) override {
        ++counts[id];
        ++adds;
    }
    void ReleaseReference(int32_t id) override { --counts[id]; }
    std::map<int32_t, int> counts;
    int adds = 0;
};

TEST(ResourceSlotTest, HoldsOneReferenceAndGivesItBackOnce) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    CountingTable table;
    ResourceSlot* slot = new ResourceSlot(&table);
    ASSERT_NE(slot, nullptr);

    EXPECT_TRUE(slot->Assign(5));
    EXPECT_TRUE(slot->Assign(5));  // released, then added again
    EXPECT_EQ(table.counts[5], 1);
    EXPECT_TRUE(slot->Assign(7));
    EXPECT_EQ(table.counts[5], 0);
    EXPECT_EQ(table.counts[7], 1);

    const int adds = table.adds;
    EXPECT_FALSE(slot->Assign(-1));
    EXPECT_EQ(table.adds, adds);
    EXPECT_EQ(table.counts[7], 0);
    EXPECT_FALSE(slot->bound());

    slot->Assign(9);
    slot->ReleaseSlot();
    slot->ReleaseSlot();
    EXPECT_EQ(table.counts[9], 0);
    slot->Assign(11);
    slot->Release();  // the last reference to the slot: it gives id 11 back
    EXPECT_EQ(table.counts[11], 0);
}

}  // namespace

}  // namespace game
