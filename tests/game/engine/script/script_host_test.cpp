#include "game/engine/script/script_host.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "tests/game/engine/files/game_memory.h"

namespace game {

namespace {

TEST(ScriptHostTest, OneStateLivesOnTheGameAllocatorAndGivesEverythingBack) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    const uint64_t before = GameMemory::HeapBytesInUse();

    ScriptHost::Destroy();  // nothing to destroy
    EXPECT_EQ(ScriptHost::Get(), nullptr);

    ASSERT_TRUE(ScriptHost::Create());
    ScriptHost* first = ScriptHost::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->open());
    // The state works: a growing table reallocates its parts many times.
    lua_State* state = first->state();
    lua_createtable(state, 0, 0);
    for (int i = 1; i <= 1000; ++i) {
        lua_pushinteger(state, i);
        lua_rawseti(state, -2, i);
    }
    lua_rawgeti(state, -1, 777);
    EXPECT_EQ(lua_tointeger(state, -1), 777);
    EXPECT_GT(GameMemory::HeapBytesInUse(), before);

    ASSERT_TRUE(ScriptHost::Create());  // closes and frees the first host
    EXPECT_TRUE(ScriptHost::Get()->open());
    EXPECT_TRUE(ScriptHost::Get()->Init());  // a fresh state in place of the old
    ScriptHost::Destroy();
    EXPECT_EQ(ScriptHost::Get(), nullptr);
    EXPECT_EQ(GameMemory::HeapBytesInUse(), before);
}

TEST(ScriptHostTest, TheAllocationFunctionFreesOnlyForSizeZero) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    const uint64_t before = GameMemory::HeapBytesInUse();
    void* block = ScriptAlloc(nullptr, nullptr, 0, 1000);
    ASSERT_NE(block, nullptr);
    static_cast<char*>(block)[999] = 'x';
    void* grown = ScriptAlloc(nullptr, block, 1000, 5000);  // never frees by itself
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(static_cast<char*>(grown)[999], 'x');
    EXPECT_EQ(ScriptAlloc(nullptr, grown, 5000, 0), nullptr);
    EXPECT_EQ(ScriptAlloc(nullptr, nullptr, 0, 0), nullptr);
    EXPECT_EQ(GameMemory::HeapBytesInUse(), before);
}

}  // namespace

}  // namespace game
