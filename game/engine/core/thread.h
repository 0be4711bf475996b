// Thread: the minimal wrapper the game starts its background loaders and
// music streamer with. Closing drops the handle only; a running thread keeps
// running and ends by returning from its entry routine. Used by the thread
// that owns it; no lock.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class Thread : public GameAllocated {
public:
    using Entry = void (*)();

    Thread() = default;
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Closes any earlier handle, then starts entry on a new thread. A stack
    // size of 0 means kThreadDefaultStackBytes; the priority is clamped to
    // [kThreadPriorityLowest, kThreadPriorityHighest].
    bool Start(Entry entry, uint32_t stack_size, int32_t priority);
    void Close();
    static void Sleep(uint32_t milliseconds);

    bool started() const { return started_; }
    uint32_t handle() const { return handle_; }

private:
    bool started_ = false;
    uint32_t handle_ = 0;
};

}  // namespace game
