// OwnerLink: the small second base of resources, resource libraries and the
// renderer's members that points at the system owning them (the renderer or
// the sound system). Deleting through the link destroys and frees the whole
// object: the destructor is virtual, and the complete class supplies the
// game-memory operator delete.
#pragma once

namespace game {

class OwnerLink {
public:
    explicit OwnerLink(void* owner) : owner_(owner) {}
    virtual ~OwnerLink() = default;
    OwnerLink(const OwnerLink&) = delete;
    OwnerLink& operator=(const OwnerLink&) = delete;

    void* owner() const { return owner_; }

private:
    void* owner_;
};

}  // namespace game
