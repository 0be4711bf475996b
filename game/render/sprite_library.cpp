#include "game/render/sprite_library.h"

#include "game/engine/memory/game_alloc.h"

namespace game {

SpriteLibrary::~SpriteLibrary() { SpriteLibrary::Shutdown(); }

bool SpriteLibrary::Init() {
    if (!HandleTable::Init()) return false;
    sprites = GameNewObject<SpriteList>(kMemoryTagGameObject);
    if (sprites == nullptr) return false;
    spriteMutex = Mutex::Create();
    return spriteMutex != nullptr;
}

void SpriteLibrary::Shutdown() {
    GameDeleteObject(sprites);
    sprites = nullptr;
    delete spriteMutex;
    spriteMutex = nullptr;
    Clear();
}

}  // namespace game
