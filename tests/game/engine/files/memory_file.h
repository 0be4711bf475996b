// A file over a copy of bytes in memory, for loading resources without a
// package or file system.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "game/engine/files/file_base.h"

namespace game {

class MemoryFile final : public FileBase {
public:
    explicit MemoryFile(std::string bytes) : FileBase(nullptr), bytes_(std::move(bytes)) {}
    MemoryFile(const void* data, uint32_t size)
        : MemoryFile(std::string(static_cast<const char*>(data), size)) {}
    bool Open(const char*) override { return true; }
    void Close() override {}
    uint32_t GetSize() const override { return static_cast<uint32_t>(bytes_.size()); }
    uint32_t Read(void* buffer, uint32_t count) override {
        const uint32_t n = std::min<uint32_t>(count, GetSize() - at_);
        if (n != 0) std::memcpy(buffer, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    const char* GetName() const override { return "memory"; }

private:
    std::string bytes_;
    uint32_t at_ = 0;
};

}  // namespace game
