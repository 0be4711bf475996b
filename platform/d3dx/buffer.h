// A block of bytes the library hands out (compiled code, error text); the
// receiver gives it back with Release.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace d3dx {

class D3DXBuffer {
public:
    static D3DXBuffer* Create(std::span<const uint8_t> bytes);

    void* GetBufferPointer() { return bytes_.data(); }
    uint32_t GetBufferSize() const { return static_cast<uint32_t>(bytes_.size()); }
    void AddRef() { ++references_; }
    uint32_t Release();

private:
    explicit D3DXBuffer(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
    ~D3DXBuffer() = default;

    std::vector<uint8_t> bytes_;
    uint32_t references_ = 1;
};

}  // namespace d3dx
