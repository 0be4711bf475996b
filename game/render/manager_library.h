// ManagerLibrary<Kind>: the resource library under a renderer member manager
// (fonts, frame data, sprite definitions), with the link to the renderer
// that owns it. Its Create makes the manager's kind.
#pragma once

#include "game/render/resources/resource_library.h"

namespace game {

class Renderer;

template <class Kind>
class ManagerLibrary : public ResourceLibrary<Kind> {
public:
    explicit ManagerLibrary(Renderer* owner) : ResourceLibrary<Kind>(owner) {}

    Renderer* renderer() const { return static_cast<Renderer*>(this->owner()); }
};

}  // namespace game
