// CreateSingletons / DestroySingletons, the debug singletons, and main's end
// steps after a start-up that failed.
#include <gtest/gtest.h>

#include <string>

#include "game/app/game_main.h"
#include "game/app/global_initialisers.h"
#include "game/engine/debug/debug_log.h"
#include "game/engine/debug/debug_trees.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/script/script_host.h"
#include "game/flow/game_data_group.h"
#include "game/flow/screen_counts_placeholder.h"
#include "runtime/kernel/xthread.h"
#include "tests/game/app/app_fixture.h"
#include "tests/runtime/guest/capture_sink.h"

namespace game {
namespace {

bool AnyEngineSingleton() {
    return DebugLog::Get() || Allocator::Get() || FileSystem::Get() || ScriptHost::Get() ||
           DebugTrees::Get() || GetGameRequestRecord() || GetGameData() || GetGameDataHolder() ||
           SessionHoldCount() || OpenPanelCount() || OpenPopupCount();
}

bool FailThumbnail(FileSystem*) { return false; }

class SingletonsTest : public ::testing::Test {
protected:
    void SetUp() override { xapi::SetGameFolder(game_.path()); }
    void TearDown() override {
        FileSystem::SetSaveStorageHooks({});
        DestroySingletons();
        xapi::SetGameFolder({});
    }
    test_support::TempFolder game_;
};

TEST_F(SingletonsTest, CreateMakesAllAndDestroyTakesAllTwice) {
    ASSERT_TRUE(CreateSingletons());
    EXPECT_TRUE(IsEngineRunning());
    EXPECT_TRUE(DebugLog::Get() && DebugLog::Get()->open());
    EXPECT_TRUE(Allocator::Get() && FileSystem::Get() && ScriptHost::Get());
    ASSERT_NE(DebugTrees::Get(), nullptr);
    EXPECT_TRUE(DebugTrees::Get()->ready());
    EXPECT_TRUE(GetGameRequestRecord() && GetGameData() && GetGameDataHolder());
    for (int32_t* count : {SessionHoldCount(), OpenPanelCount(), OpenPopupCount()}) {
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(*count, 0);
    }
    DestroySingletons();
    EXPECT_FALSE(AnyEngineSingleton());
    EXPECT_FALSE(IsEngineRunning());
    EXPECT_FALSE(GetGameHeapState().ready);
    DestroySingletons();
    EXPECT_FALSE(AnyEngineSingleton());
}

// A failed file system leaves what came before it, and the destroy takes exactly that.
TEST_F(SingletonsTest, AFailedFileSystemStopsTheStartUp) {
    FileSystem::SetSaveStorageHooks({.loadThumbnail = FailThumbnail});
    EXPECT_FALSE(CreateSingletons());
    EXPECT_TRUE(GetGameHeapState().ready);
    EXPECT_TRUE(IsEngineRunning());
    EXPECT_NE(DebugLog::Get(), nullptr);
    EXPECT_NE(Allocator::Get(), nullptr);
    EXPECT_EQ(FileSystem::Get(), nullptr);
    EXPECT_EQ(ScriptHost::Get(), nullptr);
    EXPECT_EQ(DebugTrees::Get(), nullptr);
    EXPECT_EQ(GetGameData(), nullptr);
    EXPECT_EQ(SessionHoldCount(), nullptr);
    DestroySingletons();
    EXPECT_FALSE(AnyEngineSingleton());
    EXPECT_FALSE(GetGameHeapState().ready);
}

TEST_F(SingletonsTest, GameNewServesFromTheHeapOutsideTheAllocatorsLife) {
    ASSERT_TRUE(CreateGameHeap());
    void* before = GameNew(64);
    EXPECT_FALSE(IsOutsideGameHeap(before));
    ASSERT_TRUE(Allocator::Create());
    GameDelete(before);  // any block may be freed through the Allocator
    Allocator::Destroy();
    void* after = GameNew(64);
    EXPECT_FALSE(IsOutsideGameHeap(after));
    GameDelete(after);
}

TEST(DebugTreesTest, NamesAreCutAndARootTakesItsSubtree) {
    ASSERT_TRUE(CreateGameHeap());
    const std::string long_name(200, 'n');
    auto* root = new DebugTreeNode(nullptr, long_name.c_str());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(std::string(root->name()), std::string(kDebugTreeNameSize - 1, 'n'));
    EXPECT_STREQ(DebugTreeNode(nullptr, nullptr).name(), "");
    auto* child = new DebugTreeNode(root, "child");
    root->AddChild(child);
    child->AddChild(new DebugTreeNode(child, "grandchild"));
    const GameHeapState& heap = GetGameHeapState();
    ASSERT_TRUE(heap.ready);
    delete root;  // leak checks catch a subtree left behind
    ASSERT_TRUE(DebugLog::Create());
    DebugLog::Get()->Close();
    DebugLog::Get()->Close();  // closing a closed log does nothing
    EXPECT_FALSE(DebugLog::Get()->open());
    EXPECT_TRUE(DebugLog::Get()->Open());
    DebugLog::Destroy();
    DestroyGameHeap();
}

// main on a game thread whose start-up fails: the end steps run against what
// exists, and leaving the title ends the thread inside main.
TEST_F(SingletonsTest, AFailedStartUpRunsTheEndStepsAndLeavesTheTitle) {
    auto sink = kiv::test::CaptureSink::Install({"kernel"});
    FileSystem::SetSaveStorageHooks({.loadThumbnail = FailThumbnail});
    RunGlobalInitialisers();
    std::atomic<bool> returned{false};
    auto thread = kiv::system::XThread::Create(
        [&returned](PPCContext&) {
            main();
            returned = true;
            return 1u;
        },
        {});
    thread->Wait(0, 0, false, nullptr);
    EXPECT_FALSE(returned.load());
    EXPECT_EQ(thread->exit_code(), 0u);
    EXPECT_FALSE(AnyEngineSingleton());
    EXPECT_FALSE(GetGameHeapState().ready);
    bool left = false;
    for (const auto& record : sink->Take()) {
        left = left || record.text.find("The title leaves for 'dash.xex'") != std::string::npos;
    }
    EXPECT_TRUE(left);
    RunExitRoutines();
}

}  // namespace
}  // namespace game
