// SpriteLibrary: the renderer's table of sprite definitions, and the list of
// the live sprites made from it. The list has a lock of its own beside the
// table's, since loader threads make sprites while the game thread walks
// them. Shutdown may run on a library whose Init stopped half-way: it deletes
// only what exists.
#pragma once

#include <vector>

#include "game/engine/core/mutex.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/render/manager_library.h"
#include "game/render/sprite_def.h"

namespace game {

class Sprite;

class SpriteLibrary : public ManagerLibrary<SpriteDef> {
public:
    using SpriteList = std::vector<Sprite*, GameAllocatorAdaptor<Sprite*>>;

    explicit SpriteLibrary(Renderer* owner) : ManagerLibrary(owner) {}
    ~SpriteLibrary() override;

    // The table's lock, then the sprite list, then the list's lock; true only
    // when all three were made.
    bool Init() override;
    // Deletes the list and its lock (each only when made), then Clear.
    void Shutdown() override;

    SpriteList* sprites = nullptr;
    Mutex* spriteMutex = nullptr;
};

}  // namespace game
