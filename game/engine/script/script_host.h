// ScriptHost: owns the game's one Lua 5.1 state from start-up to shutdown.
// Every byte of the state comes from the game's Allocator under the script
// tag, so the script heap is counted like any other subsystem's memory and is
// all given back when the state closes. Nothing is loaded, opened or
// registered in the state.
#pragma once

#include <cstddef>

#include "game/engine/memory/game_alloc.h"

struct lua_State;

namespace game {

class ScriptHost : public GameAllocated {
public:
    // The singleton; null when there is none.
    static ScriptHost* Get();
    // Destroys an old host, makes a new one and opens its state. False (and
    // no host) when either fails. The Allocator must exist.
    static bool Create();
    static void Destroy();

    ScriptHost() = default;
    ~ScriptHost() { Close(); }
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // Closes any old state and opens a fresh one.
    bool Init();
    void Close();

    bool open() const { return open_; }
    lua_State* state() const { return state_; }

private:
    bool open_ = false;
    lua_State* state_ = nullptr;
};

// The allocation function handed to Lua: new size 0 frees and gives null;
// anything else is the Allocator's Realloc under the script tag.
void* ScriptAlloc(void* user_data, void* block, size_t old_size, size_t new_size);

}  // namespace game
