// ResourceLibrary<Kind>: a HandleTable that makes one kind of resource. The
// owner (the renderer or the sound system) is fixed at construction and
// handed to every object the library makes. Deleting the library through
// its OwnerLink base destroys and frees the whole library.
#pragma once

#include "game/render/resources/handle_table.h"
#include "game/render/resources/owner_link.h"
#include "game/render/resources/resource_handle.h"

namespace game {

template <class Kind>
class ResourceLibrary : public HandleTable, public OwnerLink {
public:
    explicit ResourceLibrary(void* owner) : OwnerLink(owner) {}
    ~ResourceLibrary() override = default;

    // Tag 0 game memory; null (nothing constructed) when it runs out. Takes
    // no lock: loaders call it between Acquire's reservation and its Add.
    ResourceHandle* Create(bool pinExempt) override { return new Kind(owner(), this, pinExempt); }
};

}  // namespace game
