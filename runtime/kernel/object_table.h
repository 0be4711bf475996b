// The process's handle table: 32-bit handles that stand for kernel objects,
// each holding one reference until it is closed.
#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "runtime/kernel/object_ref.h"
#include "runtime/kernel/xobject.h"

namespace kiv::kernel {

class ObjectTable {
public:
    static ObjectTable& global();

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
    // Drops the handle and its reference; false for an unknown handle.
    bool RemoveHandle(uint32_t handle);

private:
    std::mutex mutex_;
    std::unordered_map<uint32_t, XObject*> objects_;
    uint32_t next_handle_ = 0;
};

}  // namespace kiv::kernel
