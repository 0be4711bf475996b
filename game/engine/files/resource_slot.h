// ResourceSlot: holds one counted reference to an entry of a shared resource
// table of the renderer (textures, sprites, effects) and gives it back exactly
// once. Display resources derive from it; their loaders Assign the id the
// table found.
#pragma once

#include <cstdint>

#include "game/engine/core/ref_counted.h"

namespace game {

// What a slot needs of a resource table; the renderer's tables implement it.
class ResourceTable {
public:
    virtual int32_t Find(const char* name) = 0;  // id or -1
    virtual void AddReference(int32_t id) = 0;
    virtual void ReleaseReference(int32_t id) = 0;

protected:
    ~ResourceTable() = default;
};

class ResourceSlot : public RefCounted {
public:
    explicit ResourceSlot(ResourceTable* owner) : owner_(owner) {}
    // Gives the reference back (through this class's own release).
    ~ResourceSlot() override;

    // Releases what was held, then holds id (nothing for -1). Returns bound.
    bool Assign(int32_t id);
    // The slot's release operation (named apart from RefCounted::Release,
    // which drops a reference to the slot itself). Subclasses may extend it.
    virtual void ReleaseSlot();

    bool bound() const { return bound_; }
    int32_t id() const { return id_; }
    ResourceTable* owner() const { return owner_; }

private:
    bool bound_ = false;
    ResourceTable* owner_;
    int32_t id_ = -1;
};

}  // namespace game
