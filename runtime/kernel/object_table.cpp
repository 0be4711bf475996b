#include "runtime/kernel/object_table.h"

#include "runtime/kernel/kernel_constants.h"

namespace kiv::kernel {

ObjectTable& ObjectTable::global() {
    static ObjectTable table;
    return table;
}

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

bool ObjectTable::RemoveHandle(uint32_t handle) {
    XObject* object = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = objects_.find(handle);
        if (it == objects_.end()) return false;
        object = it->second;
        objects_.erase(it);
    }
    object->Release();
    return true;
}

}  // namespace kiv::kernel
