// EffectLibrary: the renderer's table of effect templates, with the list of
// the live effect instances and of the instances the library itself holds.
// The lists have a lock of their own beside the table's. Shutdown may run on
// a library whose Init stopped half-way: it deletes only what exists. The
// shared effect factory and the instances' walks come with the effects.
#pragma once

#include <cstdint>
#include <vector>

#include "game/engine/core/mutex.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/render/render_constants.h"
#include "game/render/resources/resource_library.h"
#include "game/render/shaders/effect_template.h"

namespace game {

class Effect;
class Renderer;

class EffectLibrary : public ResourceLibrary<EffectTemplate> {
public:
    using EffectList = std::vector<Effect*, GameAllocatorAdaptor<Effect*>>;

    explicit EffectLibrary(Renderer* owner) : ResourceLibrary<EffectTemplate>(owner) {}
    ~EffectLibrary() override;

    // The table's lock, both lists, then the lists' lock; each step only
    // while the ones before succeeded.
    bool Init() override;
    // Deletes the lists and their lock (each only when made), then Clear.
    void Shutdown() override;

    int32_t mode = kEffectLibraryInitialMode;
    EffectList* instances = nullptr;
    EffectList* ownedInstances = nullptr;
    bool flag = false;
    Mutex* mutex = nullptr;
};

}  // namespace game
