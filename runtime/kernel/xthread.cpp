#include "runtime/kernel/xthread.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "runtime/kernel/thread_id.h"
#include "runtime/logging/logging.h"

namespace kiv::system {
namespace {

kiv::LogCategory kKernel("kernel");
kiv::LogCategory kCore("core");
thread_local XThread* t_current = nullptr;

// Carries an early exit's code out of the body to the thread's entry.
struct ThreadExit {
    uint32_t code;
};

std::string ThreadName(const std::string& given, uint32_t thread_id) {
    return given.empty() ? "thread " + std::to_string(thread_id) : given;
}

// Nothing above the thread can handle the exception; say which thread it was
// before the process ends, so the report is not lost with it.
[[noreturn]] void EndOnEscapedException(const std::string& name, const char* what) {
    KIV_LOG(kCore, spdlog::level::critical, "An exception escaped the thread '{}': {}", name, what);
    kiv::FlushLogging();
    std::terminate();
}

}  // namespace

XThread::XThread(Body body, const XThreadOptions& options)
    : body_(std::move(body)),
      thread_id_(kernel::AllocateThreadId()),
      name_(ThreadName(options.name, thread_id_)),
      priority_(options.priority),
      context_(std::make_unique<PPCContext>()),
      suspend_count_(options.create_suspended ? 1 : 0) {}

XThread::~XThread() {
    if (!host_thread_.joinable()) return;
    // The last reference may be dropped by the thread itself as it ends.
    if (host_thread_.get_id() == std::this_thread::get_id()) {
        host_thread_.detach();
    } else {
        host_thread_.join();
    }
}

kernel::object_ref<XThread> XThread::Start(kernel::object_ref<XThread> thread) {
    // The host thread holds a reference of its own until it ends; the
    // caller's reference keeps the object alive while host_thread_ is set.
    thread->Retain();
    XThread* raw = thread.get();
    thread->host_thread_ = std::thread([raw] { raw->Run(); });
    return thread;
}

kernel::object_ref<XThread> XThread::Create(Body body, const XThreadOptions& options) {
    return Start(kernel::object_ref<XThread>::Adopt(new XThread(std::move(body), options)));
}

kernel::object_ref<XThread> XThread::CreateGuest(uint8_t* base, kernel::GuestStackAllocator& stacks,
                                                 PPCFunc* start, uint32_t start_argument,
                                                 const XThreadOptions& options) {
    const uint32_t stack_size =
        options.stack_size != 0 ? options.stack_size : kernel::kDefaultGuestStackSize;
    const std::optional<uint32_t> stack = stacks.Allocate(stack_size);
    if (!stack) {
        KIV_LOG(kKernel, spdlog::level::err, "No guest stack of {} bytes left for a thread",
                stack_size);
        return {};
    }
    Body body = [start, base](PPCContext& ctx) {
        start(ctx, base);
        return static_cast<uint32_t>(ctx.r3);
    };
    auto thread = kernel::object_ref<XThread>::Adopt(new XThread(std::move(body), options));
    thread->stacks_ = &stacks;
    thread->stack_base_ = *stack;
    PPCContext& ctx = *thread->context_;
    ctx.r1 = *stack + stack_size - kernel::kGuestStackTopReserve;
    ctx.r3 = start_argument;
    return Start(std::move(thread));
}

XThread* XThread::GetCurrentThread() { return t_current; }

void XThread::Exit(uint32_t exit_code) {
    if (t_current == nullptr) {
        KIV_LOG(kKernel, spdlog::level::critical,
                "A thread that the kernel did not create asked to exit");
        kiv::FlushLogging();
        std::abort();
    }
    throw ThreadExit{exit_code};
}

uint32_t XThread::Resume(uint32_t* previous_suspend_count) {
    std::lock_guard<std::mutex> lock(suspend_mutex_);
    if (previous_suspend_count != nullptr) *previous_suspend_count = suspend_count_;
    if (suspend_count_ > 0 && --suspend_count_ == 0) resumed_.notify_all();
    return kernel::kStatusSuccess;
}

std::optional<uint32_t> XThread::exit_code() const {
    std::lock_guard<std::mutex> lock(dispatcher_mutex());
    if (!ended_) return std::nullopt;
    return exit_code_;
}

void XThread::Run() {
    t_current = this;
    kernel::SetCurrentThreadId(thread_id_);
    {
        std::unique_lock<std::mutex> lock(suspend_mutex_);
        resumed_.wait(lock, [this] { return suspend_count_ == 0; });
    }
    uint32_t code = 0;
    try {
        code = body_(*context_);
    } catch (const ThreadExit& exit) {
        code = exit.code;
    } catch (const std::exception& error) {
        EndOnEscapedException(name_, error.what());
    } catch (...) {
        EndOnEscapedException(name_, "not a standard exception");
    }
    if (stacks_ != nullptr) stacks_->Free(stack_base_);
    {
        std::lock_guard<std::mutex> lock(dispatcher_mutex());
        exit_code_ = code;
        ended_ = true;
        WakeWaiters();
    }
    t_current = nullptr;
    Release();
}

}  // namespace kiv::system
