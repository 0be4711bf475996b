#include "game/render/effect_library.h"

#include "game/engine/memory/game_alloc.h"

namespace game {

EffectLibrary::~EffectLibrary() { EffectLibrary::Shutdown(); }

bool EffectLibrary::Init() {
    if (!HandleTable::Init()) return false;
    instances = GameNewObject<EffectList>(kMemoryTagGameObject);
    ownedInstances = GameNewObject<EffectList>(kMemoryTagGameObject);
    if (instances == nullptr || ownedInstances == nullptr) return false;
    mutex = Mutex::Create();
    return mutex != nullptr;
}

void EffectLibrary::Shutdown() {
    GameDeleteObject(ownedInstances);
    ownedInstances = nullptr;
    GameDeleteObject(instances);
    instances = nullptr;
    delete mutex;
    mutex = nullptr;
    Clear();
}

}  // namespace game
