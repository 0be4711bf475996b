// A kernel thread: a host thread with its own register context, created
// suspended or running, signalled when it ends, with an exit code.
//
//   auto thread = XThread::CreateGuest(base, stacks, start, argument, {.create_suspended = true});
//   thread->Resume();
//   thread->Wait(0, 0, false, nullptr);   // until it ends
//
// A guest thread gets a stack in guest memory (r1 at its top) and its start
// argument in r3; its exit code is r3 when the start routine returns. A native
// thread runs a host function. Either may end early through Exit. An exception
// that escapes the body is logged under "core" with the thread's name, and the
// process ends (std::terminate), as it would have without the log line.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "runtime/guest/ppc_context.h"
#include "runtime/kernel/guest_stack_allocator.h"
#include "runtime/kernel/kernel_constants.h"
#include "runtime/kernel/object_ref.h"
#include "runtime/kernel/xobject.h"

namespace kiv::system {

struct XThreadOptions {
    uint32_t stack_size = kernel::kDefaultGuestStackSize;  // guest threads only
    int32_t priority = 0;                                  // kept, not applied to the host
    bool create_suspended = false;
    std::string name{};  // empty: "thread <id>"
};

class XThread : public kernel::XObject {
public:
    using Body = std::function<uint32_t(PPCContext& ctx)>;

    static kernel::object_ref<XThread> Create(Body body, const XThreadOptions& options);
    // Null when the stack region has no room. The allocator must outlive the thread.
    static kernel::object_ref<XThread> CreateGuest(uint8_t* base,
                                                   kernel::GuestStackAllocator& stacks,
                                                   PPCFunc* start, uint32_t start_argument,
                                                   const XThreadOptions& options);

    // The kernel thread running the caller, or null on another host thread.
    static XThread* GetCurrentThread();
    // Ends the calling kernel thread with exit_code (its body's frames unwind).
    // On a thread that is not a kernel thread it logs and aborts the process.
    [[noreturn]] static void Exit(uint32_t exit_code);

    // Lowers the suspend count; the thread runs when it reaches 0. Returns
    // kStatusSuccess; previous_suspend_count gets the count before the call.
    uint32_t Resume(uint32_t* previous_suspend_count = nullptr);

    uint32_t thread_id() const { return thread_id_; }
    const std::string& name() const { return name_; }
    int32_t priority() const { return priority_.load(); }
    void set_priority(int32_t priority) { priority_.store(priority); }
    std::optional<uint32_t> exit_code() const;
    uint32_t stack_base() const { return stack_base_; }  // 0 for native threads
    // The thread's own register context; for use on the thread itself.
    PPCContext& context() { return *context_; }

    ~XThread() override;

protected:
    bool IsSignalled(const kernel::Waiter&) const override { return ended_; }
    void Acquire(const kernel::Waiter&) override {}

private:
    XThread(Body body, const XThreadOptions& options);
    static kernel::object_ref<XThread> Start(kernel::object_ref<XThread> thread);
    void Run();

    Body body_;
    const uint32_t thread_id_;
    const std::string name_;
    std::atomic<int32_t> priority_;
    std::unique_ptr<PPCContext> context_;
    kernel::GuestStackAllocator* stacks_ = nullptr;
    uint32_t stack_base_ = 0;

    std::mutex suspend_mutex_;
    std::condition_variable resumed_;
    uint32_t suspend_count_;

    bool ended_ = false;      // dispatcher lock
    uint32_t exit_code_ = 0;  // dispatcher lock
    std::thread host_thread_;
};

}  // namespace kiv::system
