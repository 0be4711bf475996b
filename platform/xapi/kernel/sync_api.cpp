#include "platform/xapi/kernel/sync_api.h"

#include <array>
#include <typeinfo>

#include "platform/xapi/files/file_api.h"
#include "platform/xapi/kernel/kernel_api_constants.h"
#include "runtime/kernel/heavy_fence.h"
#include "runtime/kernel/kernel_constants.h"
#include "runtime/kernel/object_table.h"
#include "runtime/kernel/xevent.h"
#include "runtime/kernel/xmutant.h"
#include "runtime/kernel/xsemaphore.h"

namespace xapi {
namespace {

using kiv::kernel::ObjectTable;
using kiv::kernel::XObject;

template <typename T, typename... Args>
Handle AddNew(Args&&... args) {
    auto object = kiv::kernel::make_object<T>(std::forward<Args>(args)...);
    return ObjectTable::global().AddHandle(object.get());
}

template <typename T, typename Fn>
bool WithObject(Handle handle, Fn&& fn) {
    auto object = ObjectTable::global().LookupAs<T>(handle);
    if (!object) return false;
    return fn(*object);
}

static_assert(kMaximumWaitObjects == kiv::kernel::kMaximumWaitObjects);

// Milliseconds as the kernel's relative time-out; none for kInfinite.
class Timeout {
public:
    explicit Timeout(uint32_t milliseconds)
        : units_(-static_cast<int64_t>(milliseconds) * kTimeUnitsPerMillisecond),
          infinite_(milliseconds == kInfinite) {}
    const int64_t* get() const { return infinite_ ? nullptr : &units_; }

private:
    int64_t units_;
    bool infinite_;
};

}  // namespace

Handle CreateEventA(void*, bool manual_reset, bool initial_state, const char* name) {
    if (name != nullptr) return 0;
    return AddNew<kiv::kernel::XEvent>(manual_reset, initial_state);
}

bool SetEvent(Handle event) {
    return WithObject<kiv::kernel::XEvent>(event, [](auto& e) { return e.Set(), true; });
}
bool ResetEvent(Handle event) {
    return WithObject<kiv::kernel::XEvent>(event, [](auto& e) { return e.Reset(), true; });
}
bool PulseEvent(Handle event) {
    return WithObject<kiv::kernel::XEvent>(event, [](auto& e) { return e.Pulse(), true; });
}

Handle CreateSemaphoreA(void*, int32_t initial_count, int32_t maximum_count, const char* name) {
    if (name != nullptr || maximum_count <= 0 || initial_count < 0 ||
        initial_count > maximum_count) {
        return 0;
    }
    return AddNew<kiv::kernel::XSemaphore>(initial_count, maximum_count);
}

bool ReleaseSemaphore(Handle semaphore, int32_t release_count, int32_t* previous_count) {
    return WithObject<kiv::kernel::XSemaphore>(
        semaphore, [&](auto& s) { return s.ReleaseSemaphore(release_count, previous_count); });
}

Handle CreateMutexA(void*, bool initial_owner, const char* name) {
    if (name != nullptr) return 0;
    return AddNew<kiv::kernel::XMutant>(initial_owner);
}

// The lock paths look their handle up through the table's per-thread cache.
// XMutant is final, so comparing the type is the whole type test.
bool ReleaseMutex(Handle mutex) {
    XObject* object = ObjectTable::global().LookupCached(mutex);
    if (object == nullptr || typeid(*object) != typeid(kiv::kernel::XMutant)) return false;
    return static_cast<kiv::kernel::XMutant*>(object)->ReleaseMutant();
}

uint32_t WaitForSingleObject(Handle object, uint32_t milliseconds) {
    XObject* found = ObjectTable::global().LookupCached(object);
    if (found == nullptr) return kWaitFailed;
    if (typeid(*found) == typeid(kiv::kernel::XMutant) &&
        static_cast<kiv::kernel::XMutant*>(found)->TryLock()) {
        return kWaitObject0;
    }
    return XObject::WaitMultiple({&found, 1}, true, Timeout(milliseconds).get());
}

uint32_t WaitForMultipleObjects(uint32_t count, const Handle* handles, bool wait_all,
                                uint32_t milliseconds) {
    if (count == 0 || count > kMaximumWaitObjects || handles == nullptr) return kWaitFailed;
    std::array<kiv::kernel::object_ref<XObject>, kMaximumWaitObjects> refs;
    std::array<XObject*, kMaximumWaitObjects> objects;
    for (uint32_t i = 0; i < count; ++i) {
        refs[i] = ObjectTable::global().Lookup(handles[i]);
        if (!refs[i]) return kWaitFailed;
        objects[i] = refs[i].get();
    }
    return XObject::WaitMultiple({objects.data(), count}, wait_all, Timeout(milliseconds).get());
}

bool ProcessBarrierAvailable() { return kiv::kernel::HeavyFenceAvailable(); }

void FlushProcessWriteBuffers() { kiv::kernel::HeavyFence(); }

bool CloseHandle(Handle handle) {
    if (ObjectTable::global().RemoveHandle(handle)) return true;
    return CloseFileHandle(handle);
}

}  // namespace xapi
