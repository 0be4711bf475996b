// A counted reference to a kernel object (XObject or a derived type).
#pragma once

#include <utility>

#include "runtime/kernel/xobject.h"

namespace kiv::kernel {

template <typename T>
class object_ref {
public:
    object_ref() = default;
    // Takes over one reference the caller already holds.
    static object_ref Adopt(T* object) {
        object_ref ref;
        ref.object_ = object;
        return ref;
    }
    // Adds a reference of its own.
    explicit object_ref(T* object) : object_(object) {
        if (object_ != nullptr) static_cast<XObject*>(object_)->Retain();
    }
    object_ref(const object_ref& other) : object_ref(other.object_) {}
    object_ref(object_ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    object_ref(object_ref<U>&& other) noexcept : object_(other.release()) {}
    object_ref& operator=(object_ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~object_ref() { reset(); }

    void reset() {
        if (T* object = std::exchange(object_, nullptr)) static_cast<XObject*>(object)->Release();
    }
    // Hands the reference to the caller.
    T* release() { return std::exchange(object_, nullptr); }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

template <typename T, typename... Args>
object_ref<T> make_object(Args&&... args) {
    return object_ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace kiv::kernel
