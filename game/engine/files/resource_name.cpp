#include "game/engine/files/resource_name.h"

namespace game {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char ToResourceChar(char c) { return c == '\\' ? '/' : Lower(c); }

}  // namespace

void NormalizeResourceName(const std::string& source, std::string& destination) {
    destination.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) destination[i] = ToResourceChar(source[i]);
}

char* NormalizeResourceNameCopy(const char* source, char* destination, int32_t size) {
    if (destination == nullptr || size == 0) return destination;
    int32_t written = 0;
    if (source != nullptr) {
        while (source[written] != '\0' && (size < 0 || written < size - 1)) {
            destination[written] = ToResourceChar(source[written]);
            ++written;
        }
    }
    destination[written] = '\0';
    return destination;
}

void NormalizePlatformPath(char* text, int32_t size) {
    if (text == nullptr || size == 0) return;
    int32_t i = 0;
    while (text[i] != '\0' && (size < 0 || i < size - 1)) {
        text[i] = text[i] == '/' ? '\\' : Lower(text[i]);
        ++i;
    }
    text[i] = '\0';
}

}  // namespace game
