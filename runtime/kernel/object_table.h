// The process's handle table: 32-bit handles that stand for kernel objects,
// each holding one reference until it is closed.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "runtime/kernel/kernel_constants.h"
#include "runtime/kernel/object_ref.h"
#include "runtime/kernel/xobject.h"

namespace kiv::kernel {

class ObjectTable;

namespace lookup_cache {

// One thread's cached lookup: the object carries a reference of its own.
// Plain data, so the inline hit below reads the thread's array directly.
struct Entry {
    const ObjectTable* table;
    uint32_t handle;
    uint64_t removals;
    XObject* object;
};

// Bumped by every removal from any table and by every table's end: a thread's
// entries are good only while it is unchanged. One counter for all tables, so
// a table made at the address of an old one cannot match.
extern std::atomic<uint64_t> g_removals;
// Direct-mapped by handle, so a hit costs one comparison.
inline constinit thread_local std::array<Entry, kLookupCacheEntries> t_entries{};

inline Entry& For(uint32_t handle) {
    return t_entries[(handle / kHandleStep) % kLookupCacheEntries];
}

}  // namespace lookup_cache

class ObjectTable {
public:
    ObjectTable() = default;
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // Inline: the lock paths ask for it on every call.
    static ObjectTable& global() {
        static ObjectTable table;
        return table;
    }

    // A new handle holding its own reference to object (not null).
    uint32_t AddHandle(XObject* object);
    // A reference to the handle's object; empty for an unknown handle.
    object_ref<XObject> Lookup(uint32_t handle);
    template <typename T>
    object_ref<T> LookupAs(uint32_t handle) {
        object_ref<XObject> object = Lookup(handle);
        if (dynamic_cast<T*>(object.get()) == nullptr) return {};
        return object_ref<T>::Adopt(static_cast<T*>(object.release()));
    }
    // The lookup of the lock paths: the handle's object, or null, without the
    // table's lock or a reference-count change when the calling thread looked
    // the handle up recently and no handle has been closed since. The calling
    // thread keeps a reference to the last few objects it looked up this way,
    // so the pointer stays valid until its next LookupCached; a close anywhere
    // makes every thread drop those references at its next lookup.
    XObject* LookupCached(uint32_t handle) {
        const lookup_cache::Entry& entry = lookup_cache::For(handle);
        if (entry.handle == handle && entry.table == this &&
            entry.removals == lookup_cache::g_removals.load(std::memory_order_acquire)) {
            return entry.object;
        }
        return LookupUncached(handle);
    }
    // Drops the handle and its reference; false for an unknown handle.
    bool RemoveHandle(uint32_t handle);

private:
    XObject* LookupUncached(uint32_t handle);

    std::mutex mutex_;
    std::unordered_map<uint32_t, XObject*> objects_;
    uint32_t next_handle_ = 0;
};

}  // namespace kiv::kernel
