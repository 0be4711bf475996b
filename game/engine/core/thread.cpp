#include "game/engine/core/thread.h"

#include <algorithm>

#include "game/engine/core/core_constants.h"
#include "platform/xapi/kernel/sync_api.h"
#include "platform/xapi/kernel/thread_api.h"

namespace game {

namespace {

// Runs the entry routine handed over as the start parameter, then ends with 0.
uint32_t StartRoutine(void* parameter) {
    reinterpret_cast<Thread::Entry>(parameter)();
    return 0;
}

}  // namespace

Thread::~Thread() { Close(); }

bool Thread::Start(Entry entry, uint32_t stack_size, int32_t priority) {
    Close();
    if (stack_size == 0) stack_size = kThreadDefaultStackBytes;
    priority = std::clamp(priority, kThreadPriorityLowest, kThreadPriorityHighest);
    handle_ = xapi::CreateThread(nullptr, stack_size, &StartRoutine, reinterpret_cast<void*>(entry),
                                 0, nullptr);
    started_ = handle_ != 0;
    if (started_) xapi::SetThreadPriority(handle_, priority);
    return started_;
}

void Thread::Close() {
    if (handle_ != 0) {
        xapi::CloseHandle(handle_);
        handle_ = 0;
    }
    started_ = false;
}

void Thread::Sleep(uint32_t milliseconds) { xapi::Sleep(milliseconds); }

}  // namespace game
