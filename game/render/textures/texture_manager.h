// TextureManager: the renderer's texture table. Textures are shared by name
// (case and slash kind do not matter) and held by id; every id from an
// acquire, and every AddRef, is given back with one Release. A load that
// fails leaves nothing behind, so a later acquire of the name tries again.
//
// It keeps a pool of render targets for sprites' frame images
// (`ownedTextures`: the manager holds one reference on each): a target taken
// in frame N is free again for the takers of frame N + 2, once
// ReleaseRenderTargets has run twice.
//
// Deferred release: between BeginDeferredRelease and EndDeferredRelease (the
// table's PinAll/UnpinAll) textures that existed before keep their counts;
// textures made inside the window leave the name index when it closes and
// die with their last holder's release (never under a holder's feet). Pool
// targets made inside a window survive it; persistent textures are never
// affected.
//
// The device layer binds from it through TextureBindingLibrary.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/engine/memory/memory_tag.h"
#include "game/render/device/device_libraries.h"
#include "game/render/resources/binding_side.h"
#include "game/render/resources/resource_library.h"
#include "game/render/textures/texture_resource.h"
#include "game/render/textures/textures_constants.h"

namespace game {

class FileBase;

class TextureManager : public ResourceLibrary<TextureResource>,
                       public BindingSide<TextureBindingLibrary> {
public:
    // A pool target: the texture id and the frames it stays taken (0: free).
    struct OwnedTexture {
        int32_t id;
        uint32_t framesReserved;
    };

    explicit TextureManager(void* owner);
    ~TextureManager() override;

    using HandleTable::AddRef;
    using HandleTable::Release;

    // Texture from the name's files; its texels are allocated under memoryTag.
    int32_t Acquire(const char* name, bool persistent, MemoryTag memoryTag);
    int32_t Acquire(const char* name, bool pinExempt) override;
    // A new texture read from an open engine texture file.
    int32_t AcquireFromStream(const char* name, FileBase* stream, bool persistent,
                              MemoryTag memoryTag);
    int32_t AcquireBlank(const char* name, uint32_t width, uint32_t height, uint32_t format,
                         uint32_t flags, MemoryTag memoryTag, bool persistent);
    // A pool target of at least width x height (raised to steps of 32) for two
    // frames. *needsRedraw is false only when preferredId was free and is
    // given back. -1 when a new target cannot be made.
    int32_t AcquireRenderTarget(uint32_t width, uint32_t height, uint32_t format,
                                int32_t preferredId, bool* needsRedraw);
    // Once per frame: every taken pool target ages by one frame.
    void ReleaseRenderTargets();

    // Queries and setters by id; an id without a texture gives the default
    // size, flags 0, a null lock, false, and changes nothing.
    const TextureSize* GetTextureSize(int32_t id);
    uint32_t GetTextureFlags(int32_t id);
    void SetAddressMode(int32_t id, uint32_t mode);
    void* LockTexture(int32_t id, uint32_t offset, uint32_t size);
    void UnlockTexture(int32_t id);
    bool ReshapeTexture(int32_t id, const TextureSize& extent);

    void BeginDeferredRelease() { PinAll(); }
    void EndDeferredRelease() { UnpinAll(); }

    // Releases the pool's textures, then clears the table. Safe twice.
    void Shutdown() override;

    std::optional<TextureBinding> FindTexture(int32_t id) override;

    const std::vector<OwnedTexture, GameAllocatorAdaptor<OwnedTexture>>& ownedTextures() const {
        return ownedTextures_;
    }

protected:
    void BindingAddRef(int32_t id) override { HandleTable::AddRef(id); }
    void BindingRelease(int32_t id) override { HandleTable::Release(id); }

private:
    TextureResource* Texture(int32_t id);

    std::vector<OwnedTexture, GameAllocatorAdaptor<OwnedTexture>> ownedTextures_;
};

}  // namespace game
