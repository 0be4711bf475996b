#include "game/render/sprite_library.h"

#include <algorithm>
#include <cassert>

#include "game/engine/core/mutex_lock.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/sprite.h"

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

Sprite* SpriteLibrary::CreateSprite(const char* name) {
    const int32_t id = Acquire(name, false);
    if (id == -1) return nullptr;
    Sprite* sprite = new (kMemoryTagGameObject) Sprite(renderer(), this);
    Sprite* result = nullptr;
    if (sprite != nullptr) {
        if (sprite->Load(id)) {
            MutexLock lock(spriteMutex);
            assert(!walking_ && "a sprite hook made a sprite");
            if (sprites != nullptr) sprites->push_back(sprite);
            result = sprite;
        } else {
            sprite->Release();
        }
    }
    // The loaded sprite holds a reference of its own.
    HandleTable::Release(id);
    return result;
}

template <class Hook>
void SpriteLibrary::WalkSprites(Hook hook) {
    MutexLock lock(spriteMutex);
    if (sprites == nullptr) return;
    walking_ = true;
    for (Sprite* sprite : *sprites) hook(*sprite);
    walking_ = false;
}

void SpriteLibrary::BeginStepAll() {
    WalkSprites([](Sprite& sprite) { sprite.OnStepBegin(); });
}

void SpriteLibrary::BeginFrameAll() {
    WalkSprites([](Sprite& sprite) { sprite.OnFrameBegin(); });
}

void SpriteLibrary::RemoveSprite(Sprite* sprite) {
    MutexLock lock(spriteMutex);
    assert(!walking_ && "a sprite hook destroyed a sprite");
    if (sprites == nullptr) return;
    const auto found = std::find(sprites->begin(), sprites->end(), sprite);
    if (found != sprites->end()) sprites->erase(found);
}

}  // namespace game
