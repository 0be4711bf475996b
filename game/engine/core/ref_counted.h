// RefCounted: the intrusive reference-count base of documents, UI elements,
// resources and render objects, with a mark that render registries use to
// sweep what they no longer need. Objects live in game memory (new/delete
// through GameAllocated) and die through their virtual destructor, which
// frees them the way GameDelete does. The count is a plain int: references
// are taken and dropped on one thread at a time, or under the holder's lock.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class RefCounted : public GameAllocated {
public:
    RefCounted() = default;
    virtual ~RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    // Returns the new count.
    virtual int32_t AddRef();
    // Destroys the object when the count reaches exactly 0 (and returns 0).
    // On a count already at 0 it stores -1 and destroys nothing.
    virtual int32_t Release();
    // Empty; derived classes may override it.
    virtual void Hook() {}

    // mark = count.
    void SetMark();
    // Clears the mark; when it was already 0 the object is destroyed whatever
    // its count.
    void SweepMark();

    int32_t count() const { return count_; }
    int32_t mark() const { return mark_; }

private:
    int32_t count_ = 1;
    int32_t mark_ = 0;
};

}  // namespace game
