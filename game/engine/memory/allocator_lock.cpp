#include "game/engine/memory/allocator_lock.h"

#include <thread>

#include "platform/xapi/kernel/kernel_api_constants.h"
#include "platform/xapi/kernel/sync_api.h"

namespace game {

namespace allocator_lock_detail {

namespace {
std::atomic<uint32_t> g_next_thread{1};
}  // namespace

uint32_t AssignThread() {
    uint32_t thread = g_next_thread.fetch_add(1, std::memory_order_relaxed);
    if (thread == 0) thread = g_next_thread.fetch_add(1, std::memory_order_relaxed);
    t_thread = thread;
    return thread;
}

}  // namespace allocator_lock_detail

bool AllocatorLock::Open() {
    Close();
    mutant_ = xapi::CreateMutexA(nullptr, false, nullptr);
    if (mutant_ == 0) return false;
    const bool bias = xapi::ProcessBarrierAvailable();
    biased_thread_ = bias ? allocator_lock_detail::CurrentThread() : 0;
    held_.store(false);
    revoking_.store(!bias);
    revoked_ = !bias;
    return true;
}

void AllocatorLock::Close() {
    if (mutant_ != 0) xapi::CloseHandle(mutant_);
    mutant_ = 0;
    biased_thread_ = 0;
    held_.store(false);
    revoking_.store(false);
    revoked_ = false;
}

bool AllocatorLock::LockSlow() {
    const uint32_t result = xapi::WaitForSingleObject(mutant_, xapi::kInfinite);
    if (result == xapi::kWaitFailed || result == xapi::kWaitTimeout) return false;
    if (!revoked_) {
        revoking_.store(true);
        xapi::FlushProcessWriteBuffers();
        // After the barrier a fast-path hold is either seen here or backs off.
        // A hold lasts one allocation or free, and this happens once per lock.
        while (held_.load(std::memory_order_acquire)) std::this_thread::yield();
        revoked_ = true;
    }
    return true;
}

void AllocatorLock::ReleaseMutant() { xapi::ReleaseMutex(mutant_); }

}  // namespace game
