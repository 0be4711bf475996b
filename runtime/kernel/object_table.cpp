#include "runtime/kernel/object_table.h"

#include "runtime/kernel/kernel_constants.h"

namespace kiv::kernel {
namespace lookup_cache {

std::atomic<uint64_t> g_removals{1};

namespace {

void Clear(Entry& entry) {
    if (XObject* object = entry.object) {
        entry = Entry{};
        object->Release();
    } else {
        entry = Entry{};
    }
}

// Lets go of the thread's cached references when the thread ends; made on the
// thread's first uncached lookup.
struct ThreadEnd {
    ~ThreadEnd() {
        for (Entry& entry : t_entries) Clear(entry);
    }
};
thread_local ThreadEnd t_thread_end;

}  // namespace

}  // namespace lookup_cache

ObjectTable::~ObjectTable() { lookup_cache::g_removals.fetch_add(1); }

uint32_t ObjectTable::AddHandle(XObject* object) {
    object->Retain();
    std::lock_guard<std::mutex> lock(mutex_);
    // Handles advance and wrap, skipping 0, all bits set and handles in use.
    for (;;) {
        if (next_handle_ < kFirstHandle) next_handle_ = kFirstHandle;
        const uint32_t handle = next_handle_;
        next_handle_ += kHandleStep;
        if (handle != 0 && handle != UINT32_MAX && !objects_.contains(handle)) {
            objects_[handle] = object;
            return handle;
        }
    }
}

object_ref<XObject> ObjectTable::Lookup(uint32_t handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = objects_.find(handle);
    if (it == objects_.end()) return {};
    return object_ref<XObject>(it->second);
}

XObject* ObjectTable::LookupUncached(uint32_t handle) {
    // The count is read before the lookup: a removal racing with it makes the
    // entry stale at once rather than letting it outlive the handle.
    const uint64_t removals = lookup_cache::g_removals.load(std::memory_order_acquire);
    object_ref<XObject> object = Lookup(handle);
    if (!object) return nullptr;
    static_cast<void>(&lookup_cache::t_thread_end);  // registers the thread-end release
    // Stale entries let go of their objects now rather than at thread end.
    for (lookup_cache::Entry& entry : lookup_cache::t_entries) {
        if (entry.removals != removals) lookup_cache::Clear(entry);
    }
    lookup_cache::Entry& slot = lookup_cache::For(handle);
    lookup_cache::Clear(slot);
    slot = lookup_cache::Entry{this, handle, removals, object.release()};
    return slot.object;
}

bool ObjectTable::RemoveHandle(uint32_t handle) {
    XObject* object = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = objects_.find(handle);
        if (it == objects_.end()) return false;
        object = it->second;
        objects_.erase(it);
        lookup_cache::g_removals.fetch_add(1, std::memory_order_release);
    }
    // The closing thread lets go of its own cached reference at once.
    lookup_cache::Entry& cached = lookup_cache::For(handle);
    if (cached.table == this && cached.handle == handle) lookup_cache::Clear(cached);
    object->Release();
    return true;
}

}  // namespace kiv::kernel
