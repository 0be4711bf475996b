// DebugTrees: two trees of named debug nodes, each with a root and a cursor,
// and a display byte a developer-menu item toggles. Nothing adds nodes below
// the roots yet; a node owns its children, so a root takes its subtree with it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/engine/debug/debug_constants.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

class DebugTreeNode : public GameAllocated {
public:
    using ChildList = std::vector<DebugTreeNode*, GameAllocatorAdaptor<DebugTreeNode*>>;

    // name: copied, cut to kDebugTreeNameSize - 1 characters; null gives "".
    DebugTreeNode(DebugTreeNode* parent, const char* name);
    ~DebugTreeNode();
    DebugTreeNode(const DebugTreeNode&) = delete;
    DebugTreeNode& operator=(const DebugTreeNode&) = delete;

    // Takes ownership of child.
    void AddChild(DebugTreeNode* child) { children_.push_back(child); }

    DebugTreeNode* parent() const { return parent_; }
    const char* name() const { return name_; }
    const ChildList& children() const { return children_; }
    const int64_t* values() const { return values_; }

private:
    DebugTreeNode* parent_;
    char name_[kDebugTreeNameSize] = {};
    int64_t values_[3] = {0, 0, 0};
    ChildList children_;
};

class DebugTrees {
public:
    static DebugTrees* Get();
    // Destroys old trees, makes new ones with both roots; false (nothing left) on failure.
    static bool Create();
    static void Destroy();

    DebugTrees() = default;
    ~DebugTrees() { Clear(); }
    DebugTrees(const DebugTrees&) = delete;
    DebugTrees& operator=(const DebugTrees&) = delete;

    // Clears, then makes both roots; ready when both exist.
    bool Init();
    void Clear();

    bool ready() const { return ready_ != 0; }
    DebugTreeNode* first_root() const { return first_root_; }
    DebugTreeNode* first_cursor() const { return first_cursor_; }
    DebugTreeNode* second_root() const { return second_root_; }
    DebugTreeNode* second_cursor() const { return second_cursor_; }
    bool display() const { return display_ != 0; }
    void set_display(bool on) { display_ = on ? 1 : 0; }

private:
    uint8_t ready_ = 0;
    DebugTreeNode* first_root_ = nullptr;
    DebugTreeNode* first_cursor_ = nullptr;
    DebugTreeNode* second_root_ = nullptr;
    DebugTreeNode* second_cursor_ = nullptr;
    uint8_t display_ = 0;
};

}  // namespace game
