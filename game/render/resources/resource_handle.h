// The base levels of every named resource a library shares by id. The loaded
// data body (count, storage, size, read range) is the files layer's
// ResourceBlob, which is what RefResource names here; NamedResource adds the
// owning library and the name; ResourceHandle adds pinExempt and the link to
// the owning system. Objects are made only by their library's Create, with a
// count of 1 that belongs to whoever acquired them.
#pragma once

#include <cstdint>
#include <string>

#include "game/engine/files/resource_blob.h"
#include "game/render/resources/owner_link.h"

namespace game {

class HandleTable;

using RefResource = ResourceBlob;

class NamedResource : public RefResource {
public:
    explicit NamedResource(HandleTable* library) : library_(library) {}

    HandleTable* library() const { return library_; }
    const std::string& name() const { return name_; }

protected:
    // Load stores the name it was given; a null name stores an empty one.
    void SetName(const char* name) { name_ = name != nullptr ? name : ""; }

private:
    HandleTable* library_;
    std::string name_;
};

class ResourceHandle : public NamedResource, public OwnerLink {
public:
    ResourceHandle(void* owner, HandleTable* library, bool pinExempt)
        : NamedResource(library), OwnerLink(owner), pinExempt_(pinExempt) {}

    using RefResource::Load;
    // Loads the resource called name (storing the name); runs Unload first.
    virtual bool Load(const char* name) = 0;
    // The kind number, also the blob type the kind's body must carry.
    virtual uint32_t GetBlobType() const = 0;
    virtual bool FinishLoad() = 0;

    uint32_t GetType() const final { return GetBlobType(); }

    // While the library is pinned an exempt object counts as usual and is
    // never snapshotted.
    bool pinExempt() const { return pinExempt_; }

private:
    bool pinExempt_;
};

}  // namespace game
