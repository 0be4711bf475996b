// The title as the kernel sees it: which executable was loaded (title id,
// entry point), the guest stacks of its threads, its achievements, and
// whether the title has been terminated.
//
// TerminateTitle cannot stop a thread that is running native code: the
// game's threads are host threads, and nothing can safely end one from the
// outside. What it does: marks the title terminated (no main thread is
// handed out after it) and sets the manual-reset title_terminated_event for
// whoever waits on the title's end. The game's threads themselves run on; the
// host ends the process right after terminating.
#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/core/achievement_manager.h"
#include "runtime/guest/ppc_context.h"
#include "runtime/kernel/guest_stack_allocator.h"
#include "runtime/kernel/object_ref.h"
#include "runtime/kernel/xevent.h"

namespace kiv::kernel {

class KernelState {
public:
    explicit KernelState(uint8_t* memory_base);

    uint8_t* memory_base() const { return memory_base_; }

    // 0 before an image is loaded, or when the image has no execution info.
    uint32_t title_id() const { return title_id_.load(); }
    uint32_t entry_point() const { return entry_point_.load(); }
    bool has_executable() const { return has_executable_.load(); }
    // False when the image's body was encrypted or compressed and left unloaded.
    bool executable_body_loaded() const { return body_loaded_.load(); }
    void SetExecutable(uint32_t title_id, uint32_t entry_point, bool body_loaded);

    // The program's start-up function. Set by the program (its post_setup
    // hook) before an image is loaded; each loaded image's entry address is
    // then bound to it. Null: the function table alone decides.
    PPCFunc* entry_function() const { return entry_function_.load(); }
    void SetEntryFunction(PPCFunc* function) { entry_function_.store(function); }

    AchievementManager* achievement_manager() { return &achievement_manager_; }
    GuestStackAllocator& guest_stacks() { return guest_stacks_; }

    // Any thread; a second call changes nothing.
    void TerminateTitle();
    bool is_title_terminated() const { return terminated_.load(); }
    XEvent& title_terminated_event() { return *terminated_event_; }

private:
    uint8_t* const memory_base_;
    std::atomic<uint32_t> title_id_{0};
    std::atomic<uint32_t> entry_point_{0};
    std::atomic<PPCFunc*> entry_function_{nullptr};
    std::atomic<bool> has_executable_{false};
    std::atomic<bool> body_loaded_{false};
    std::atomic<bool> terminated_{false};
    AchievementManager achievement_manager_;
    GuestStackAllocator guest_stacks_;
    object_ref<XEvent> terminated_event_;
};

}  // namespace kiv::kernel
