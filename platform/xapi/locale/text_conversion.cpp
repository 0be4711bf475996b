#include "platform/xapi/locale/text_conversion.h"

#include <cstring>
#include <optional>

#include "platform/xapi/locale/locale_constants.h"

namespace xapi {
namespace {

char16_t WideFromByte(uint8_t byte) {
    if (byte >= kCodePageTableFirst && byte < kCodePageTableEnd) {
        return kCodePageTable[byte - kCodePageTableFirst];
    }
    return byte;
}

std::optional<uint8_t> ByteFromWide(char16_t unit) {
    if (unit < kCodePageTableFirst || (unit >= kCodePageTableEnd && unit <= 0xFF)) {
        return static_cast<uint8_t>(unit);
    }
    for (size_t i = 0; i < kCodePageTable.size(); ++i) {
        if (kCodePageTable[i] == unit) return static_cast<uint8_t>(kCodePageTableFirst + i);
    }
    return std::nullopt;
}

// The number of input units, counting the terminator when count is -1; no
// value for a count the calls refuse (0 or below -1).
template <typename Unit>
std::optional<int32_t> InputLength(const Unit* text, int32_t count) {
    if (text == nullptr || count == 0 || count < -1) return std::nullopt;
    if (count > 0) return count;
    int32_t length = 0;
    while (text[length] != 0) ++length;
    return length + 1;
}

}  // namespace

int32_t WideCharToMultiByte(uint32_t code_page, uint32_t, const char16_t* wide, int32_t wide_count,
                            char* multi_byte, int32_t multi_byte_size, const char* default_char,
                            int32_t* used_default_char) {
    const std::optional<int32_t> length = InputLength(wide, wide_count);
    if (code_page != kCodePageDefault || !length || multi_byte_size < 0) return 0;
    if (multi_byte_size != 0 && (multi_byte == nullptr || multi_byte_size < *length)) return 0;
    const char replacement = default_char != nullptr ? *default_char : kDefaultReplacementChar;
    bool used_default = false;
    for (int32_t i = 0; i < *length; ++i) {
        const std::optional<uint8_t> byte = ByteFromWide(wide[i]);
        used_default = used_default || !byte;
        if (multi_byte_size != 0) {
            multi_byte[i] = byte ? static_cast<char>(*byte) : replacement;
        }
    }
    if (used_default_char != nullptr) *used_default_char = used_default ? 1 : 0;
    return *length;
}

int32_t MultiByteToWideChar(uint32_t code_page, uint32_t, const char* multi_byte,
                            int32_t multi_byte_count, char16_t* wide, int32_t wide_size) {
    const std::optional<int32_t> length = InputLength(multi_byte, multi_byte_count);
    if (code_page != kCodePageDefault || !length || wide_size < 0) return 0;
    if (wide_size == 0) return *length;
    if (wide == nullptr || wide_size < *length) return 0;
    for (int32_t i = 0; i < *length; ++i) {
        wide[i] = WideFromByte(static_cast<uint8_t>(multi_byte[i]));
    }
    return *length;
}

}  // namespace xapi
