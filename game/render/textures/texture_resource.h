// TextureResource: one texture of the renderer's texture table. It owns its
// texel data in game memory (allocated under `dataTag`), the GPU header that
// describes that memory to the graphics library, and for textures drawn
// into a render-target surface. The table makes it empty and fills it once:
// by name (`Load`: the engine's packed texture file, else an image file with
// an optional settings document), from an open engine texture file
// (`LoadEngineFile`), or blank (`CreateBlank`). Writers of texels bracket
// them with Lock/Unlock so the device uploads them again.
//
// Sizes read from files are trusted only after checks: an engine file's
// texel data must cover what its header describes and fit in the file, and
// every texture's data must cover its GPU header before texels are written.
#pragma once

#include <cstdint>

#include "game/engine/memory/memory_tag.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/textures/textures_constants.h"

namespace d3d {
struct D3DTexture;
struct D3DSurface;
}  // namespace d3d

namespace game {

class FileBase;

class TextureResource : public ResourceHandle {
public:
    TextureResource(void* owner, HandleTable* library, bool pinExempt);
    ~TextureResource() override;

    // Unloads, then the packed form of name if it exists, else the first
    // image form that exists. Names under four characters are refused.
    bool Load(const char* name) override;
    // Unloads, then an empty texture of width x height laid out in steps of
    // 32 texels (the capacity a later Resize may use).
    bool CreateBlank(const char* name, uint32_t width, uint32_t height, uint32_t format,
                     uint32_t flags);
    // Reads an engine texture file from file (not closed here); the caller
    // unloads first.
    bool LoadEngineFile(const char* name, FileBase* file);

    uint32_t GetBlobType() const override { return kTextureKind; }
    void Unload() override;
    bool Parse() override { return true; }
    bool FinishLoad() override { return true; }

    bool CreateFromFile(FileBase* file);
    // A null source leaves the texels as they are.
    bool CreateFromMemory(const void* source);
    bool AllocateData();
    void FreeData();
    // The range [offset, offset + size) of the data, or null when it does not
    // fit (the sum is taken in 64 bits).
    void* Lock(uint32_t offset, uint32_t size);
    // Hands the locked range to the device for upload and ends the lock.
    void Unlock();
    bool ReadData(FileBase* file, void* destination);
    bool CopyData(const void* source, void* destination);
    bool FlushData();
    bool CreateGpuObjects();
    void ReleaseGpuObjects();
    void ReleaseAll();
    // Describes a smaller texture (one level) in the same memory.
    bool Resize(const uint32_t size[2]);
    void SetAddressMode(uint32_t code) { addressMode_ = code; }

    uint32_t width() const { return size_.width; }
    uint32_t height() const { return size_.height; }
    // The width/height pair, for callers that keep a pointer to it.
    const TextureSize* textureSize() const { return &size_; }
    uint32_t capacityWidth() const { return capacityWidth_; }
    uint32_t capacityHeight() const { return capacityHeight_; }
    uint32_t pixelFormat() const { return pixelFormat_; }
    uint32_t flags() const { return flags_; }
    uint32_t minFilter() const { return minFilter_; }
    uint32_t magFilter() const { return magFilter_; }
    uint32_t addressMode() const { return addressMode_; }
    uint32_t dataSize() const { return dataSize_; }
    MemoryTag dataTag() const { return dataTag_; }
    void setDataTag(MemoryTag tag) { dataTag_ = tag; }
    void* lockPointer() const { return lockPointer_; }
    uint32_t lockSize() const { return lockSize_; }
    d3d::D3DTexture* header() const { return header_; }
    d3d::D3DSurface* surface() const { return surface_; }
    const uint8_t* data() const { return data_; }

private:
    // Whether dataSize covers the top level the GPU header will describe.
    bool DataCoversHeader() const;
    bool FinishCreate(bool ok);
    void SetSize(uint32_t width, uint32_t height);
    bool LoadImageFile(const char* path, bool mip);
    void ReadSettings(const char* path, bool* mip);

    TextureSize size_;  // width and height the GPU header describes
    uint32_t capacityWidth_;
    uint32_t capacityHeight_;
    uint32_t pixelFormat_ = 0;
    uint32_t flags_ = 0;
    uint32_t minFilter_ = kDefaultMinFilter;
    uint32_t magFilter_ = kDefaultMagFilter;
    uint32_t addressMode_ = kDefaultAddressMode;
    uint32_t dataSize_ = 0;
    uint8_t* lockPointer_ = nullptr;
    uint32_t lockSize_ = 0;
    MemoryTag dataTag_ = kDefaultTextureDataTag;
    d3d::D3DTexture* header_ = nullptr;
    d3d::D3DSurface* surface_ = nullptr;
    uint8_t* data_ = nullptr;
};

// The pixel-format tables the texture loaders share.
uint32_t PixelFormatToGpuFormat(uint32_t id);
uint32_t PixelFormatBitsPerPixel(uint32_t id);
uint32_t GpuFormatToPixelFormat(uint32_t code);
uint32_t MipFilterFromMinFilter(uint32_t code);

}  // namespace game
