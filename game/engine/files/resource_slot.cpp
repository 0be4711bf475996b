#include "game/engine/files/resource_slot.h"

namespace game {

ResourceSlot::~ResourceSlot() { ResourceSlot::ReleaseSlot(); }

bool ResourceSlot::Assign(int32_t id) {
    ReleaseSlot();
    id_ = id;
    bound_ = id != -1;
    if (bound_) owner_->AddReference(id);
    return bound_;
}

void ResourceSlot::ReleaseSlot() {
    if (id_ != -1) {
        owner_->ReleaseReference(id_);
        id_ = -1;
    }
    bound_ = false;
}

}  // namespace game
