// DataRange: a read cursor over a resource body that never leaves it. Parsers
// of resource blobs read, seek and align through it; every move that would
// leave [begin, end] fails and keeps the cursor.
#pragma once

#include <cstdint>

namespace game {

class DataRange {
public:
    enum Origin : uint32_t { kBegin = 0, kCursor = 1, kEnd = 2 };

    // Valid only for a non-null buffer of a non-zero size; otherwise cleared.
    bool Init(const void* buffer, uint32_t size);
    void Clear();

    // Copies min(count, what is left); true when all count bytes came. The
    // number copied goes to *copied when given.
    bool Read(void* destination, uint32_t count, uint32_t* copied = nullptr);
    const uint8_t* Tell() const { return cursor_; }
    // kBegin: begin + offset; kCursor: cursor + offset; kEnd: end - offset.
    bool Seek(uint32_t origin, int32_t offset);
    // Rounds the cursor's distance from begin up to a multiple of 32.
    bool Align32();

    bool valid() const { return valid_; }
    const uint8_t* begin() const { return begin_; }
    const uint8_t* end() const { return end_; }
    uint32_t Remaining() const { return static_cast<uint32_t>(end_ - cursor_); }

private:
    bool valid_ = false;
    const uint8_t* begin_ = nullptr;
    const uint8_t* end_ = nullptr;
    const uint8_t* cursor_ = nullptr;
};

}  // namespace game
