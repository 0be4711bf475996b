// ManagerLibrary: the handle table under a renderer member manager (fonts,
// frame data, sprite definitions), with the link to the renderer that owns it. The kinds these
// tables hold come with the code that draws them; until a kind exists its table makes nothing, so
// acquiring a name answers -1 (none) and no id is ever handed out.
#pragma once

#include "game/render/resources/handle_table.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class ManagerLibrary : public HandleTable, public OwnerLink {
public:
    explicit ManagerLibrary(Renderer* owner) : OwnerLink(owner) {}

    ResourceHandle* Create(bool /*pinExempt*/) override { return nullptr; }

    Renderer* renderer() const { return static_cast<Renderer*>(owner()); }
};

}  // namespace game
