// BindingSide<Interface>: the device layer's binding interfaces take and drop
// references with AddRef/Release returning nothing, while a HandleTable's
// AddRef/Release answer the count. A library that implements both derives
// from this too: the interface's calls arrive as BindingAddRef/BindingRelease
// and the table's own names stay the table's.
#pragma once

#include <cstdint>

namespace game {

template <class Interface>
class BindingSide : public Interface {
public:
    void AddRef(int32_t id) final { BindingAddRef(id); }
    void Release(int32_t id) final { BindingRelease(id); }

protected:
    virtual void BindingAddRef(int32_t id) = 0;
    virtual void BindingRelease(int32_t id) = 0;
};

}  // namespace game
