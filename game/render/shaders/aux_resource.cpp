#include "game/render/shaders/aux_resource.h"

namespace game {

bool AuxResource::Load(const char* name) {
    Unload();
    const bool ok = name != nullptr && LoadFile(name);
    SetLoaded(ok);
    SetName(name);
    return ok;
}

void AuxResource::Unload() {
    words_.fill(0);
    Destroy();
}

}  // namespace game
