// CountedRenderable: the render queue's interface for a class that is also
// RefCounted. The two bases both name AddRef and Release (with different
// results), so one function cannot override both; this side forwards the
// queue's calls to functions of other names that the class implements.
#pragma once

#include "game/render/renderable.h"

namespace game {

class CountedRenderable : public Renderable {
public:
    void AddRef() final { AddQueueReference(); }
    void Release() final { ReleaseQueueReference(); }

protected:
    virtual void AddQueueReference() = 0;
    virtual void ReleaseQueueReference() = 0;
};

}  // namespace game
