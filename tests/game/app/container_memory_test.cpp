// The game's own standard containers draw on game memory with the container
// tag: each is filled over live singletons, must take game memory while
// filled, and give all of it back when its owner goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "game/app/game_app.h"
#include "game/app/game_flow_controller.h"
#include "game/engine/debug/debug_trees.h"
#include "game/engine/input/input_manager.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/strided_array.h"
#include "game/engine/memory/sub_heap.h"
#include "game/flow/resource_manifest.h"
#include "game/ui/ui_manager_placeholder.h"
#include "tests/game/app/app_fixture.h"

namespace game {
namespace {

template <class Container>
constexpr bool kOnContainerTag =
    std::is_same_v<typename Container::allocator_type,
                   GameAllocatorAdaptor<typename Container::value_type, kMemoryTagContainer>>;

static_assert(kOnContainerTag<decltype(InputManager::listeners)>);
static_assert(kOnContainerTag<decltype(InputManager::queue)>);
static_assert(kOnContainerTag<decltype(InputManager::lostPads)>);
static_assert(kOnContainerTag<DebugTreeNode::ChildList>);
static_assert(kOnContainerTag<FileSystem::SourceList>);
static_assert(kOnContainerTag<UiManager::ElementList>);
static_assert(kOnContainerTag<ResourceManifest::ResourceList>);
static_assert(kOnContainerTag<GameApp::HintList>);
static_assert(kOnContainerTag<GameApp::GameString>);
static_assert(kOnContainerTag<GameFlowController::GameString>);
static_assert(kOnContainerTag<decltype(GameFlowController::nameList)>);

// Longer than any short string kept inside the string object.
constexpr const char* kLongText = "a text well past the length kept inside the string itself";

uint64_t GameBytesInUse() {
    uint64_t total = 0;
    GetGameHeapState().heap->Walk(
        [](void*, uint32_t size, bool used, void* user) {
            if (used) *static_cast<uint64_t*>(user) += size;
        },
        &total);
    const Allocator& allocator = *Allocator::Get();
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) {
        total += uint64_t{allocator.pool(i)->used()} * allocator.pool(i)->stride();
    }
    return total + allocator.region()->used();
}

class NullListener : public InputListener {
public:
    bool HandleInput(const InputEvent&) override { return false; }
};

struct ContainerCase {
    const char* name;
    // Fills the container; `filled` runs while it is full, before its owner goes.
    std::function<void(const std::function<void()>& filled)> run;
};

using ContainerMemoryTest = SingletonsFixture;

TEST_F(ContainerMemoryTest, FilledContainersTakeGameMemoryAndGiveItBack) {
    const ContainerCase cases[] = {
        {"input lists",
         [](const std::function<void()>& filled) {
             NullListener listener;
             InputManager manager;
             manager.AddListener(&listener);
             manager.queue.push_back(InputEvent{3, 1, 0});
             manager.lostPads.push_back(2);
             filled();
         }},
        {"debug tree children",
         [](const std::function<void()>& filled) {
             DebugTreeNode root(nullptr, "root");
             root.AddChild(new DebugTreeNode(&root, "child"));
             filled();
         }},
        {"ui elements",
         [](const std::function<void()>& filled) {
             ASSERT_TRUE(UiManager::Create());
             UiElement* element = UiElement::LoadLayout(UiManager::Get(), "layout");
             UiManager::Get()->AddElement(element);
             element->Release();
             filled();
             UiManager::Destroy();
         }},
        {"manifest resources",
         [](const std::function<void()>& filled) {
             ResourceManifest manifest;
             manifest.groups[1][2].push_back(UiElement::LoadLayout(nullptr, "resource"));
             filled();
         }},
        {"hint list and text",
         [](const std::function<void()>& filled) {
             GameApp::HintList hints;
             hints.push_back(nullptr);
             GameApp::GameString text(kLongText);
             filled();
         }},
        {"flow controller names",
         [](const std::function<void()>& filled) {
             GameFlowController flow(nullptr);
             flow.names[1] = kLongText;
             flow.nameList.emplace_back(kLongText);
             filled();
         }},
    };
    for (const ContainerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = GameBytesInUse();
        bool checked = false;
        c.run([&] {
            EXPECT_GT(GameBytesInUse(), before);
            checked = true;
        });
        EXPECT_TRUE(checked);
        EXPECT_EQ(GameBytesInUse(), before);
    }
}

}  // namespace
}  // namespace game
