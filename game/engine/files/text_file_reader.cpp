#include "game/engine/files/text_file_reader.h"

#include "game/engine/files/file_system.h"
#include "game/engine/memory/game_alloc.h"
#include "platform/xapi/byte_order.h"

namespace game {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kLineFeed = 0x000A;
constexpr char16_t kCarriageReturn = 0x000D;

}  // namespace

bool TextFileReader::Open(const std::string& name) {
    if (open_) Close();
    uint32_t size = 0;
    buffer_ = static_cast<uint8_t*>(FileSystem::LoadFile(name.c_str(), kMemoryTagText, &size));
    if (buffer_ == nullptr) return false;
    size_ = size;
    position_ = 0;
    unit_size_ = 1;
    open_ = true;
    char16_t mark = 0;
    if (size_ >= 2) mark = xapi::ReadLE16(buffer_);
    if (mark != kByteOrderMark) {
        Close();
        return false;
    }
    unit_size_ = 2;
    position_ = 2;
    return true;
}

void TextFileReader::Close() {
    if (buffer_ != nullptr) {
        GameFree(buffer_);
        size_ = 0;
        position_ = 0;
    }
    buffer_ = nullptr;
    open_ = false;
}

bool TextFileReader::IsAtEnd() const { return !open_ || position_ >= size_; }

bool TextFileReader::ReadChar(char16_t& out) {
    if (open_ && position_ < size_) {
        // A last odd byte pairs with a zero high byte: the loaded block is
        // rounded up to 32 bytes, but its padding is not ours to read.
        const uint8_t high = position_ + 1 < size_ ? buffer_[position_ + 1] : 0;
        out = static_cast<char16_t>(buffer_[position_] | high << 8);
        position_ += unit_size_;
    }
    return IsAtEnd();
}

bool TextFileReader::ReadLine(std::u16string& out) {
    if (open_ && position_ < size_) {
        while (true) {
            char16_t unit = 0;
            const bool at_end = ReadChar(unit);
            if (unit == kLineFeed) break;
            if (unit != kCarriageReturn) out.push_back(unit);
            if (at_end) break;
        }
    }
    return IsAtEnd();
}

}  // namespace game
