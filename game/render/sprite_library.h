// SpriteLibrary: the renderer's table of sprite definitions, and the list of
// the live sprites made from it. The list has a lock of its own beside the
// table's, since loader threads make sprites while the game thread walks
// them. Shutdown may run on a library whose Init stopped half-way: it deletes
// only what exists.
//
// The step and frame walks call each sprite's hook with the list's lock held
// (it is recursive): a hook must not make or destroy a sprite, which debug
// builds check.
#pragma once

#include <vector>

#include "game/engine/core/mutex.h"
#include "game/engine/files/resource_slot.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/render/manager_library.h"
#include "game/render/sprite_def.h"

namespace game {

class Sprite;

class SpriteLibrary : public ManagerLibrary<SpriteDef>, public ResourceTable {
public:
    using SpriteList = std::vector<Sprite*, GameAllocatorAdaptor<Sprite*>>;

    explicit SpriteLibrary(Renderer* owner) : ManagerLibrary(owner) {}
    ~SpriteLibrary() override;

    // The table's lock, then the sprite list, then the list's lock; true only
    // when all three were made.
    bool Init() override;
    // Deletes the list and its lock (each only when made), then Clear.
    void Shutdown() override;

    // A loaded sprite of the named definition, listed; null when the name is
    // unknown, memory runs out or the definition does not load.
    Sprite* CreateSprite(const char* name);
    // Every listed sprite's step hook (OnStepBegin), in list order.
    void BeginStepAll();
    // Every listed sprite's frame hook (OnFrameBegin), in list order.
    void BeginFrameAll();
    // Takes the first occurrence of sprite out of the list.
    void RemoveSprite(Sprite* sprite);

    // The slot side of the table, for the sprites holding a definition.
    int32_t Find(const char* name) override { return HandleTable::Find(name); }
    void AddReference(int32_t id) override { HandleTable::AddRef(id); }
    void ReleaseReference(int32_t id) override { HandleTable::Release(id); }

    SpriteList* sprites = nullptr;
    Mutex* spriteMutex = nullptr;

private:
    template <class Hook>
    void WalkSprites(Hook hook);

    // Set while a walk calls hooks (debug check only).
    bool walking_ = false;
};

}  // namespace game
