#include "platform/d3dx/buffer.h"

#include <new>

namespace d3dx {

D3DXBuffer* D3DXBuffer::Create(std::span<const uint8_t> bytes) {
    try {
        return new D3DXBuffer(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

uint32_t D3DXBuffer::Release() {
    const uint32_t remaining = --references_;
    if (remaining == 0) delete this;
    return remaining;
}

}  // namespace d3dx
