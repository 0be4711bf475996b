// Copying into the fixed-size name fields of the file objects: at most
// capacity - 1 characters, always terminated; a null source gives "".
#pragma once

#include <cstddef>
#include <cstring>

namespace game {

inline void CopyFixedText(char* destination, size_t capacity, const char* source) {
    if (capacity == 0) return;
    size_t length = source ? strnlen(source, capacity - 1) : 0;
    if (length != 0) std::memcpy(destination, source, length);
    destination[length] = '\0';
}

}  // namespace game
