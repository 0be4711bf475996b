#include "game/engine/files/package_directory.h"

#include "game/engine/files/resource_name.h"

namespace game {

int32_t PackageDirectory::FindIdByName(const char* name) const {
    if (name == nullptr) return -1;
    std::string key;
    NormalizeResourceName(name, key);
    auto it = index_.find(key);
    return it == index_.end() ? -1 : it->second;
}

const PackageEntry* PackageDirectory::EntryAt(int32_t index) const {
    if (index < 0 || static_cast<uint32_t>(index) >= entry_count_ || directory_ == nullptr) {
        return nullptr;
    }
    return &directory_[index];
}

}  // namespace game
