#include "platform/xapi/kernel/thread_api.h"

#include <chrono>
#include <thread>

#include "platform/xapi/kernel/kernel_api_constants.h"
#include "runtime/guest/clock.h"
#include "runtime/kernel/object_table.h"
#include "runtime/kernel/thread_id.h"
#include "runtime/kernel/xthread.h"
#include "runtime/logging/logging.h"

namespace xapi {
namespace {

using kiv::kernel::ObjectTable;
using kiv::system::XThread;

kiv::LogCategory kKernel("kernel");

kiv::kernel::object_ref<XThread> ThreadFor(Handle handle) {
    return ObjectTable::global().LookupAs<XThread>(handle);
}

}  // namespace

Handle CreateThread(void* /*security_attributes*/, uint32_t /*stack_size*/,
                    ThreadStartRoutine start, void* parameter, uint32_t creation_flags,
                    uint32_t* thread_id) {
    if (start == nullptr) return 0;
    kiv::system::XThreadOptions options;
    options.create_suspended = (creation_flags & kCreateSuspended) != 0;
    auto thread =
        XThread::Create([start, parameter](PPCContext&) { return start(parameter); }, options);
    if (thread_id != nullptr) *thread_id = thread->thread_id();
    return ObjectTable::global().AddHandle(thread.get());
}

uint32_t ResumeThread(Handle handle) {
    auto thread = ThreadFor(handle);
    if (!thread) return kResumeFailed;
    uint32_t previous = 0;
    thread->Resume(&previous);
    return previous;
}

bool SetThreadPriority(Handle handle, int32_t priority) {
    auto thread = ThreadFor(handle);
    if (!thread) return false;
    thread->set_priority(priority);
    return true;
}

int32_t GetThreadPriority(Handle handle) {
    auto thread = ThreadFor(handle);
    return thread ? thread->priority() : 0;
}

uint32_t GetCurrentThreadId() { return kiv::kernel::CurrentThreadId(); }

void ExitThread(uint32_t exit_code) { XThread::Exit(exit_code); }

uint32_t XLaunchNewImage(const char* image_path, uint32_t flags) {
    if (XThread::GetCurrentThread() == nullptr) return kErrorNotGameThread;
    KIV_LOG(kKernel, spdlog::level::info, "The title leaves for '{}' (flags {:08X})",
            image_path != nullptr ? image_path : "", flags);
    XThread::Exit(0);
}

bool GetExitCodeThread(Handle handle, uint32_t* exit_code) {
    auto thread = ThreadFor(handle);
    if (!thread || exit_code == nullptr) return false;
    *exit_code = thread->exit_code().value_or(kStillActive);
    return true;
}

void Sleep(uint32_t milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

uint32_t GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

bool QueryPerformanceCounter(int64_t* count) {
    if (count == nullptr) return false;
    *count = static_cast<int64_t>(kiv::chrono::Clock::QueryGuestTickCount());
    return true;
}

bool QueryPerformanceFrequency(int64_t* frequency) {
    if (frequency == nullptr) return false;
    *frequency = static_cast<int64_t>(kiv::chrono::Clock::guest_tick_frequency());
    return true;
}

}  // namespace xapi
