// TextureResource's fills by name and blank: the file forms tried for a
// name, image files through the extension library, the settings document.
#include <cstring>
#include <string>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/engine/files/file_base.h"
#include "game/engine/files/file_system.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/textures/texture_resource.h"
#include "platform/d3d/resource.h"
#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/image_file.h"

namespace game {

namespace {

uint32_t RoundUpToGranule(uint32_t value) {
    return value % kTextureSizeGranule == 0
               ? value
               : (value & ~(kTextureSizeGranule - 1)) + kTextureSizeGranule;
}

// Bytes of a layout raised to whole granules; 0 when it does not fit 32 bits.
uint32_t GranuleBytes(uint32_t width, uint32_t height, uint32_t format) {
    const uint64_t bytes = uint64_t{RoundUpToGranule(width)} * RoundUpToGranule(height) *
                           PixelFormatBitsPerPixel(format) / 8;
    return bytes <= UINT32_MAX ? static_cast<uint32_t>(bytes) : 0;
}

bool Exists(FileSystem* files, const std::string& name) {
    return files != nullptr && files->Exists(name.c_str());
}

}  // namespace

bool TextureResource::Load(const char* name) {
    Unload();
    bool ok = false;
    const size_t length = name != nullptr ? std::strlen(name) : 0;
    // Shorter names leave nothing before the extension they would swap.
    if (length >= kMinTextureNameLength) {
        FileSystem* files = FileSystem::Get();
        const std::string base(name, length - kTextureExtensionLength);
        const std::string packed = base + kPackedTextureExtension;
        if (Exists(files, packed)) {
            FileBase* file = files->OpenFile(packed.c_str());
            ok = file != nullptr && LoadEngineFile(packed.c_str(), file);
            if (file != nullptr) FileSystem::CloseFile(file);
        } else {
            for (const char* extension : kImageTextureExtensions) {
                const std::string image = base + extension;
                if (!Exists(files, image)) continue;
                addressMode_ = kDefaultAddressMode;
                bool mip = false;
                ReadSettings((base + kTextureSettingsExtension).c_str(), &mip);
                ok = LoadImageFile(image.c_str(), mip);
                break;
            }
            SetLoaded(ok);
        }
    }
    // The requested name, not the file found, is the texture's name.
    SetName(name);
    return ok;
}

void TextureResource::ReadSettings(const char* path, bool* mip) {
    FileSystem* files = FileSystem::Get();
    if (files == nullptr || !files->Exists(path)) return;
    DataNodeRef document;
    if (!LoadDataTree(document, path, -1) || !document) return;
    *mip = document->GetInt(kTextureSettingsMipKey, 0) != 0;
    if (document->GetInt(kTextureSettingsClampKey, 0) != 0) addressMode_ = kClampAddressMode;
}

bool TextureResource::LoadImageFile(const char* path, bool mip) {
    uint32_t fileSize = 0;
    void* file = FileSystem::LoadFile(path, kImageFileTag, &fileSize);
    if (file == nullptr) return false;
    bool ok = false;
    d3dx::D3DXImageInfo info;
    if (d3dx::D3DXGetImageInfoFromFileInMemory(file, fileSize, &info) == d3dx::kOk &&
        info.Depth == 1 && info.MipLevels == 1) {
        pixelFormat_ = GpuFormatToPixelFormat(info.Format);
        SetSize(info.Width, info.Height);
        flags_ = kTextureFlagImageFile + (mip ? kTextureFlagMipChain : 0);
        minFilter_ = kImageMinFilter + (mip ? kImageMipMinFilterStep : 0);
        magFilter_ = kImageMagFilter;
        dataSize_ = GranuleBytes(info.Width, info.Height, pixelFormat_);
        if (CreateFromMemory(nullptr)) {
            if (d3d::D3DSurface* surface = d3d::D3DTexture_GetSurfaceLevel(header_, 0)) {
                const d3dx::D3DXRect rect{0, 0, static_cast<int32_t>(info.Width),
                                          static_cast<int32_t>(info.Height)};
                ok = d3dx::D3DXLoadSurfaceFromFileInMemory(surface, nullptr, &rect, file, fileSize,
                                                           &rect, d3dx::kDefault, 0,
                                                           nullptr) == d3dx::kOk;
                d3d::D3DResource_Release(surface);
            }
        }
    }
    GameFree(file);
    return ok;
}

bool TextureResource::CreateBlank(const char* name, uint32_t width, uint32_t height,
                                  uint32_t format, uint32_t flags) {
    Unload();
    dataSize_ = GranuleBytes(width, height, format);
    if (!AllocateData()) return false;
    pixelFormat_ = format;
    SetSize(width, height);
    flags_ = flags;
    minFilter_ = kBlankSamplerCode;
    magFilter_ = kBlankSamplerCode;
    addressMode_ = kBlankSamplerCode;
    const bool ok = CreateFromMemory(nullptr);
    SetLoaded(ok);
    SetName(name);
    return ok;
}

}  // namespace game
