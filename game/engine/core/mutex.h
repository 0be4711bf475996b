// Mutex: the engine's lock, a thin wrapper of an unnamed kernel mutant, so it
// is recursive for its owning thread; every Lock needs one Unlock. Either
// build one in place (Mutex, then Open; the Allocator does so on the game
// heap) or take an open one from Create and `delete` it when done.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class Mutex : public GameAllocated {
public:
    Mutex() = default;
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // An open mutex from game memory, or null (nothing left behind) when the
    // memory or the mutant cannot be had.
    static Mutex* Create();

    // Creates the mutant; the handle is stored even when it is 0 (failure).
    bool Open();
    // Waits for the mutant. False, with held left clear, when the wait fails
    // (the lock is then not held).
    bool Lock();
    // Clears held, then releases; returns what the release returns.
    bool Unlock();

    uint32_t handle() const { return handle_; }
    // Set by Lock, cleared by Unlock: a flag, not a depth.
    bool held() const { return held_; }

private:
    uint32_t handle_ = 0;
    bool held_ = false;
};

}  // namespace game
