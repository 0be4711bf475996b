#include "game/engine/data/data_tree.h"

#include <cstring>

#include "game/engine/files/file_system.h"
#include "game/engine/memory/game_alloc.h"

namespace game {

bool DataTree::Open(const char* name) {
    Close();
    if (name != nullptr) {
        const size_t length = strnlen(name, sizeof(name_) - 1);
        std::memcpy(name_, name, length);
        name_[length] = '\0';
    }
    text_ = static_cast<char*>(FileSystem::LoadFile(name, kMemoryTagText, &text_size_));
    return text_ != nullptr;
}

void DataTree::Close() {
    name_[0] = '\0';
    if (text_ != nullptr) GameFree(text_);
    text_ = nullptr;
    text_size_ = 0;
}

}  // namespace game
