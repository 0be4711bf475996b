#include "game/engine/script/script_host.h"

#include <cstdint>
#include <lua.hpp>

#include "game/engine/memory/allocator.h"

namespace game {

namespace {

ScriptHost* g_script_host = nullptr;

}  // namespace

void* ScriptAlloc(void* /*user_data*/, void* block, size_t /*old_size*/, size_t new_size) {
    Allocator* allocator = Allocator::Get();
    if (new_size == 0) {
        allocator->Free(block);
        return nullptr;
    }
    if (new_size > UINT32_MAX) return nullptr;
    return allocator->Realloc(block, static_cast<uint32_t>(new_size), kMemoryTagScript);
}

ScriptHost* ScriptHost::Get() { return g_script_host; }

bool ScriptHost::Create() {
    Destroy();
    g_script_host = new ScriptHost();
    if (g_script_host == nullptr) return false;
    if (!g_script_host->Init()) {
        Destroy();
        return false;
    }
    return true;
}

void ScriptHost::Destroy() {
    delete g_script_host;
    g_script_host = nullptr;
}

bool ScriptHost::Init() {
    Close();
    state_ = lua_newstate(ScriptAlloc, nullptr);
    open_ = state_ != nullptr;
    return open_;
}

void ScriptHost::Close() {
    if (state_ != nullptr) {
        lua_close(state_);
        state_ = nullptr;
    }
    open_ = false;
}

}  // namespace game
