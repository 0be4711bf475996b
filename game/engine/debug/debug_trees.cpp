#include "game/engine/debug/debug_trees.h"

#include <cstring>
#include <new>

namespace game {
namespace {
DebugTrees* g_debug_trees = nullptr;
}

DebugTreeNode::DebugTreeNode(DebugTreeNode* parent, const char* name) : parent_(parent) {
    if (name != nullptr) {
        const size_t length = strnlen(name, sizeof(name_) - 1);
        std::memcpy(name_, name, length);
        name_[length] = '\0';
    }
}

DebugTreeNode::~DebugTreeNode() {
    for (DebugTreeNode* child : children_) delete child;
    children_.clear();
}

DebugTrees* DebugTrees::Get() { return g_debug_trees; }

bool DebugTrees::Create() {
    Destroy();
    void* block = GameNew(sizeof(DebugTrees));
    if (block != nullptr) g_debug_trees = new (block) DebugTrees();
    const bool ok = g_debug_trees != nullptr && g_debug_trees->Init();
    if (!ok) Destroy();
    return ok;
}

void DebugTrees::Destroy() {
    if (g_debug_trees == nullptr) return;
    g_debug_trees->~DebugTrees();
    GameDelete(g_debug_trees);
    g_debug_trees = nullptr;
}

bool DebugTrees::Init() {
    Clear();
    first_root_ = new DebugTreeNode(nullptr, kDebugTreeRootName);
    first_cursor_ = first_root_;
    second_root_ = new DebugTreeNode(nullptr, kDebugTreeRootName);
    second_cursor_ = second_root_;
    ready_ = first_root_ != nullptr && second_root_ != nullptr ? 1 : 0;
    return ready_ != 0;
}

void DebugTrees::Clear() {
    delete second_root_;
    second_root_ = nullptr;
    delete first_root_;
    first_root_ = nullptr;
    first_cursor_ = nullptr;
    second_cursor_ = nullptr;
    ready_ = 0;
}

}  // namespace game
