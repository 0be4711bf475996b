// Placeholder, replaced by issue 15 (display objects, views, images and sprites).
//
// ImageManager: stands in for the manager of the live images (and, as a second instance, of the
// live text fields) until display objects exist. It keeps no list: Init succeeds and the per-frame
// walk does nothing.
#pragma once

#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class ImageManager : public OwnerLink, public GameAllocated {
public:
    explicit ImageManager(Renderer* owner) : OwnerLink(owner) {}

    bool Init() { return true; }
    void FrameUpdate() {}
};

using TextFieldManager = ImageManager;

}  // namespace game
