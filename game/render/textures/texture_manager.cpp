#include "game/render/textures/texture_manager.h"

#include <cstdio>

namespace game {

namespace {

uint32_t RaiseToGranule(uint32_t value) {
    return value % kTextureSizeGranule == 0
               ? value
               : (value & ~(kTextureSizeGranule - 1)) + kTextureSizeGranule;
}

}  // namespace

TextureManager::TextureManager(void* owner) : ResourceLibrary<TextureResource>(owner) {}

TextureManager::~TextureManager() { TextureManager::Shutdown(); }

TextureResource* TextureManager::Texture(int32_t id) {
    return static_cast<TextureResource*>(Get(id));
}

int32_t TextureManager::Acquire(const char* name, bool persistent, MemoryTag memoryTag) {
    return AcquireWith(name, persistent, [name, memoryTag](ResourceHandle* object) {
        auto* texture = static_cast<TextureResource*>(object);
        texture->setDataTag(memoryTag);
        return texture->Load(name) && texture->FinishLoad();
    });
}

int32_t TextureManager::Acquire(const char* name, bool pinExempt) {
    return Acquire(name, pinExempt, kTextureAcquireTag);
}

int32_t TextureManager::AcquireFromStream(const char* name, FileBase* stream, bool persistent,
                                          MemoryTag memoryTag) {
    return AcquireWith(name, persistent, [name, stream, memoryTag](ResourceHandle* object) {
        auto* texture = static_cast<TextureResource*>(object);
        texture->setDataTag(memoryTag);
        texture->Unload();
        return texture->LoadEngineFile(name, stream) && texture->FinishLoad();
    });
}

int32_t TextureManager::AcquireBlank(const char* name, uint32_t width, uint32_t height,
                                     uint32_t format, uint32_t flags, MemoryTag memoryTag,
                                     bool persistent) {
    return AcquireWith(name, persistent, [=](ResourceHandle* object) {
        auto* texture = static_cast<TextureResource*>(object);
        texture->setDataTag(memoryTag);
        return texture->CreateBlank(name, width, height, format, flags) && texture->FinishLoad();
    });
}

int32_t TextureManager::AcquireRenderTarget(uint32_t width, uint32_t height, uint32_t format,
                                            int32_t preferredId, bool* needsRedraw) {
    *needsRedraw = true;
    width = RaiseToGranule(width);
    height = RaiseToGranule(height);
    if (preferredId != -1) {
        for (OwnedTexture& owned : ownedTextures_) {
            if (owned.id == preferredId && owned.framesReserved == 0) {
                owned.framesReserved = kRenderTargetReservedFrames;
                *needsRedraw = false;
                return preferredId;
            }
        }
    }
    for (OwnedTexture& owned : ownedTextures_) {
        if (owned.framesReserved != 0) continue;
        const TextureResource* texture = Texture(owned.id);
        if (texture != nullptr && texture->capacityWidth() == width &&
            texture->capacityHeight() == height && texture->pixelFormat() == format) {
            owned.framesReserved = kRenderTargetReservedFrames;
            return owned.id;
        }
    }
    char name[kRenderTargetNameBufferSize];
    std::snprintf(name, sizeof(name), kRenderTargetNameFormat,
                  static_cast<unsigned>(ownedTextures_.size()));
    // The pool's own reference: a target made inside a deferred-release
    // window is snapshotted and survives the window.
    setPinNew(true);
    const int32_t id =
        AcquireBlank(name, width, height, format, kRenderTargetFlags, kRenderTargetDataTag, false);
    setPinNew(false);
    if (id == -1) return -1;
    SetAddressMode(id, kRenderTargetAddressMode);
    ownedTextures_.push_back(OwnedTexture{id, kRenderTargetReservedFrames});
    return id;
}

void TextureManager::ReleaseRenderTargets() {
    for (OwnedTexture& owned : ownedTextures_) {
        if (owned.framesReserved != 0) --owned.framesReserved;
    }
}

const TextureSize* TextureManager::GetTextureSize(int32_t id) {
    const TextureResource* texture = Texture(id);
    return texture != nullptr ? texture->textureSize() : &kDefaultTextureSize;
}

uint32_t TextureManager::GetTextureFlags(int32_t id) {
    const TextureResource* texture = Texture(id);
    return texture != nullptr ? texture->flags() : 0;
}

void TextureManager::SetAddressMode(int32_t id, uint32_t mode) {
    if (TextureResource* texture = Texture(id)) texture->SetAddressMode(mode);
}

void* TextureManager::LockTexture(int32_t id, uint32_t offset, uint32_t size) {
    TextureResource* texture = Texture(id);
    return texture != nullptr ? texture->Lock(offset, size) : nullptr;
}

void TextureManager::UnlockTexture(int32_t id) {
    if (TextureResource* texture = Texture(id)) texture->Unlock();
}

bool TextureManager::ReshapeTexture(int32_t id, const TextureSize& extent) {
    TextureResource* texture = Texture(id);
    const uint32_t size[2] = {extent.width, extent.height};
    return texture != nullptr && texture->Resize(size);
}

void TextureManager::Shutdown() {
    for (const OwnedTexture& owned : ownedTextures_) HandleTable::Release(owned.id);
    ownedTextures_.clear();
    Clear();
}

std::optional<TextureBinding> TextureManager::FindTexture(int32_t id) {
    const TextureResource* texture = Texture(id);
    if (texture == nullptr) return std::nullopt;
    return TextureBinding{texture->header(), texture->minFilter(), texture->magFilter(),
                          texture->addressMode()};
}

}  // namespace game
