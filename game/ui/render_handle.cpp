#include "game/ui/render_handle.h"

#include "game/ui/ui_constants.h"

namespace game {

void RenderHandle::Reset() {
    depth = 0.0f;
    position = kRenderHandleDefaultPosition;
    rotation = 0.0f;
    previousPivotRotation = 0.0f;
    previousExtraRotation = 0.0f;
    scale = kRenderHandleDefaultScale;
    size = kRenderHandleDefaultPosition;
    color = kRenderHandleDefaultColor;
}

void RenderHandle::InitPayload() { Reset(); }

}  // namespace game
