#include "game/engine/core/mutex.h"

#include "platform/xapi/kernel/kernel_api_constants.h"
#include "platform/xapi/kernel/sync_api.h"

namespace game {

Mutex::~Mutex() {
    if (handle_ != 0) {
        xapi::CloseHandle(handle_);
        handle_ = 0;
    }
}

Mutex* Mutex::Create() {
    auto* mutex = new Mutex;
    if (mutex == nullptr) return nullptr;
    if (!mutex->Open()) {
        delete mutex;
        return nullptr;
    }
    return mutex;
}

bool Mutex::Open() {
    handle_ = xapi::CreateMutexA(nullptr, false, nullptr);
    return handle_ != 0;
}

bool Mutex::Lock() {
    // An infinite wait ends owning the mutant unless it failed outright; a
    // failure must not pass for a held lock.
    const uint32_t result = xapi::WaitForSingleObject(handle_, xapi::kInfinite);
    if (result == xapi::kWaitFailed || result == xapi::kWaitTimeout) return false;
    held_ = true;
    return true;
}

bool Mutex::Unlock() {
    held_ = false;
    return xapi::ReleaseMutex(handle_);
}

}  // namespace game
