// A file over bytes in memory, for loading resource blobs without a package.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/engine/files/file_base.h"
#include "game/engine/files/resource_constants.h"

namespace game {

class MemoryFile final : public FileBase {
public:
    MemoryFile(const void* data, uint32_t size)
        : FileBase(nullptr), data_(static_cast<const uint8_t*>(data)), size_(size) {}
    // The bytes must outlive the file.
    explicit MemoryFile(const std::string& bytes)
        : MemoryFile(bytes.data(), static_cast<uint32_t>(bytes.size())) {}
    explicit MemoryFile(std::string&&) = delete;
    bool Open(const char*) override { return true; }
    void Close() override {}
    uint32_t GetSize() const override { return size_; }
    uint32_t Read(void* buffer, uint32_t count) override {
        const uint32_t n = std::min(count, size_ - at_);
        if (n != 0) std::memcpy(buffer, data_ + at_, n);
        at_ += n;
        return n;
    }
    const char* GetName() const override { return "memory"; }

private:
    const uint8_t* data_;
    uint32_t size_;
    uint32_t at_ = 0;
};

inline void AppendWordBE(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// A blob file of the given type around body, padded to the body alignment.
inline std::string BlobFile(uint32_t type, std::string body) {
    body.resize((body.size() + kBlobBodyAlignment - 1) / kBlobBodyAlignment * kBlobBodyAlignment,
                '\0');
    std::string out;
    AppendWordBE(out, kBlobMagic);
    AppendWordBE(out, kBlobTypeWordA[type]);
    AppendWordBE(out, kBlobTypeWordB[type]);
    AppendWordBE(out, static_cast<uint32_t>(body.size()));
    out.resize(kBlobHeaderSize, '\0');
    return out + body;
}

}  // namespace game
