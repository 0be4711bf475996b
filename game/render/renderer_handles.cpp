// The display objects' render handles in the renderer's handle pool.
#include <new>

#include "game/render/renderer.h"
#include "game/ui/render_handle.h"

namespace game {

static_assert(sizeof(RenderHandle) <= kRenderHandlePayloadBytes,
              "a render handle fits the pool's payload");

RenderHandle* Renderer::AllocRenderHandle(const void* owner) {
    if (handlePool == nullptr) return nullptr;
    void* payload = handlePool->Allocate(owner, frameNumber);
    return payload != nullptr ? new (payload) RenderHandle : nullptr;
}

void Renderer::TouchRenderHandle(RenderHandle* handle) {
    if (handlePool != nullptr) handlePool->Touch(handle, frameNumber);
}

void Renderer::FreeRenderHandle(RenderHandle* handle, const void* owner) {
    if (handlePool != nullptr) handlePool->Release(handle, owner);
}

}  // namespace game
