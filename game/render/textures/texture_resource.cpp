#include "game/render/textures/texture_resource.h"

#include <cstring>
#include <new>

#include "game/engine/core/data_cache.h"
#include "game/engine/files/file_base.h"
#include "game/engine/files/resource_constants.h"
#include "game/engine/memory/game_alloc.h"
#include "platform/d3d/format.h"
#include "platform/d3d/gpu_ranges.h"
#include "platform/d3d/resource.h"
#include "platform/xapi/byte_order.h"

namespace game {

namespace {

bool ReadWord(FileBase* file, uint32_t* value, uint32_t* total) {
    uint8_t bytes[kEngineFileFieldBytes] = {};
    const uint32_t got = file->Read(bytes, kEngineFileFieldBytes);
    *total += got;
    *value = xapi::ReadBE32(bytes);
    return got == kEngineFileFieldBytes;
}

}  // namespace

TextureResource::TextureResource(void* owner, HandleTable* library, bool pinExempt)
    : ResourceHandle(owner, library, pinExempt),
      size_(kDefaultTextureSize),
      capacityWidth_(kDefaultTextureSize.width),
      capacityHeight_(kDefaultTextureSize.height) {}

TextureResource::~TextureResource() { Unload(); }

void TextureResource::SetSize(uint32_t width, uint32_t height) {
    size_ = TextureSize{width, height};
    capacityWidth_ = width;
    capacityHeight_ = height;
}

void TextureResource::Unload() {
    ReleaseAll();
    SetSize(kDefaultTextureSize.width, kDefaultTextureSize.height);
    pixelFormat_ = 0;
    flags_ = 0;
    addressMode_ = kDefaultAddressMode;
    dataSize_ = 0;
    lockPointer_ = nullptr;
    lockSize_ = 0;
    Destroy();
}

bool TextureResource::LoadEngineFile(const char* name, FileBase* file) {
    bool ok = file != nullptr;
    uint8_t header[kBlobHeaderSize] = {};
    if (ok) {
        ok = file->Read(header, kBlobHeaderSize) == kBlobHeaderSize &&
             ResourceBlob::CheckHeader(header, GetBlobType());
    }
    if (ok) {
        uint32_t total = 0;
        uint32_t scratch[2] = {};
        uint32_t width = 0;
        uint32_t height = 0;
        // Each field its own read, in the file's order; a short one fails the
        // file rather than leaving later fields as garbage.
        ok = ReadWord(file, &pixelFormat_, &total) && ReadWord(file, &width, &total) &&
             ReadWord(file, &height, &total) && ReadWord(file, &flags_, &total) &&
             ReadWord(file, &addressMode_, &total) && ReadWord(file, &minFilter_, &total) &&
             ReadWord(file, &magFilter_, &total) && ReadWord(file, &scratch[0], &total) &&
             ReadWord(file, &scratch[1], &total) && ReadWord(file, &dataSize_, &total);
        SetSize(width, height);
        const uint32_t padded = (total + kEngineFilePaddingGranule - 1) /
                                kEngineFilePaddingGranule * kEngineFilePaddingGranule;
        const uint32_t padding = padded - total;
        if (ok && padding != 0) ok = file->Read(header, padding) == padding;
        // The texels must cover what the header describes and be in the file.
        const uint64_t texelsAt = uint64_t{kBlobHeaderSize} + padded;
        ok = ok && DataCoversHeader() && texelsAt + dataSize_ <= file->GetSize();
    }
    if (ok) ok = CreateFromFile(file);
    SetName(name);
    SetLoaded(ok);
    return ok;
}

bool TextureResource::DataCoversHeader() const {
    const uint32_t gpuFormat = PixelFormatToGpuFormat(pixelFormat_);
    return d3d::LevelSize(gpuFormat, size_.width, size_.height) <= dataSize_;
}

bool TextureResource::FinishCreate(bool ok) {
    if (ok) ok = CreateGpuObjects();
    if (ok) ok = FlushData();
    return ok;
}

bool TextureResource::CreateFromFile(FileBase* file) {
    if (file == nullptr) return false;
    bool ok = DataCoversHeader() && AllocateData();
    if (ok) {
        void* texels = Lock(0, dataSize_);
        ok = texels != nullptr;
        if (ok) {
            ok = ReadData(file, texels);
            Unlock();
        }
    }
    return FinishCreate(ok);
}

bool TextureResource::CreateFromMemory(const void* source) {
    bool ok = DataCoversHeader() && AllocateData();
    if (ok && source != nullptr) {
        void* texels = Lock(0, dataSize_);
        ok = texels != nullptr;
        if (ok) {
            ok = CopyData(source, texels);
            Unlock();
        }
    }
    return FinishCreate(ok);
}

bool TextureResource::AllocateData() {
    if (data_ == nullptr && dataSize_ != 0)
        data_ = static_cast<uint8_t*>(GameAlloc(dataSize_, dataTag_));
    return data_ != nullptr;
}

void TextureResource::FreeData() {
    if (data_ != nullptr) GameFree(data_);
    data_ = nullptr;
}

void* TextureResource::Lock(uint32_t offset, uint32_t size) {
    lockPointer_ = nullptr;
    if (data_ != nullptr && uint64_t{offset} + size <= dataSize_) {
        lockSize_ = size;
        lockPointer_ = data_ + offset;
    }
    return lockPointer_;
}

void TextureResource::Unlock() {
    if (lockPointer_ != nullptr) {
        FlushDataCacheRange(lockPointer_, lockSize_);
        // The range tracker is the library's own: no device is needed to
        // mark texels for upload.
        d3d::D3DDevice_InvalidateGpuRange(nullptr, lockPointer_, lockSize_, 0);
    }
    lockPointer_ = nullptr;
    lockSize_ = 0;
}

bool TextureResource::ReadData(FileBase* file, void* destination) {
    if (file == nullptr || destination == nullptr) return false;
    return file->Read(destination, dataSize_) == dataSize_;
}

bool TextureResource::CopyData(const void* source, void* destination) {
    if (source == nullptr || destination == nullptr) return false;
    std::memcpy(destination, source, dataSize_);
    return true;
}

bool TextureResource::FlushData() {
    FlushDataCacheRange(data_, dataSize_);
    return true;
}

bool TextureResource::CreateGpuObjects() {
    ReleaseGpuObjects();
    void* block = GameAlloc(d3d::kTextureHeaderSize, kTextureHeaderTag);
    if (block == nullptr) return false;
    header_ = new (block) d3d::D3DTexture;
    const uint32_t gpuFormat = PixelFormatToGpuFormat(pixelFormat_);
    const uint32_t levels = (flags_ & kTextureFlagMipChain) ? kLevelsFullChain : kLevelsSingle;
    d3d::XGSetTextureHeader(size_.width, size_.height, levels, kTextureUsage, gpuFormat, 0, 0,
                            kNoMipOffset, 0, header_, nullptr, nullptr);
    d3d::XGOffsetResourceAddress(header_, data_);
    if (flags_ & kTextureFlagSurface) {
        const uint32_t parameters[4] = {};
        surface_ =
            d3d::D3DDevice_CreateResourceB(size_.width, size_.height, gpuFormat, 0, parameters);
        if (surface_ == nullptr) return false;
    }
    return true;
}

void TextureResource::ReleaseGpuObjects() {
    if (surface_ != nullptr) {
        d3d::D3DResource_Release(surface_);
        surface_ = nullptr;
    }
    if (header_ != nullptr) {
        if (header_->common & d3d::kResourceLibraryMade) {
            d3d::D3DResource_Release(header_);
        } else {
            d3d::D3DResource_BlockUntilNotBusy(header_);
            header_->~D3DTexture();
            GameFree(header_);
        }
        header_ = nullptr;
    }
}

void TextureResource::ReleaseAll() {
    ReleaseGpuObjects();
    FreeData();
}

bool TextureResource::Resize(const uint32_t size[2]) {
    const bool ok = size[0] <= capacityWidth_ && size[1] <= capacityHeight_ &&
                    (flags_ & kTextureFlagMipChain) == 0 && header_ != nullptr;
    if (ok) {
        size_ = TextureSize{size[0], size[1]};
        d3d::XGSetTextureHeader(size_.width, size_.height, kLevelsSingle, kTextureUsage,
                                PixelFormatToGpuFormat(pixelFormat_), 0, 0, kNoMipOffset, 0,
                                header_, nullptr, nullptr);
        d3d::XGOffsetResourceAddress(header_, data_);
    }
    return ok;
}

uint32_t PixelFormatToGpuFormat(uint32_t id) {
    return id < kPixelFormatCount ? kPixelFormatGpuCodes[id] : 0;
}

uint32_t PixelFormatBitsPerPixel(uint32_t id) {
    return id < kPixelFormatCount ? kPixelFormatBits[id] : 0;
}

uint32_t GpuFormatToPixelFormat(uint32_t code) {
    for (const GpuCodeToPixelFormat& entry : kGpuCodePixelFormats) {
        if (entry.gpuCode == code) return entry.pixelFormat;
    }
    return 0;
}

uint32_t MipFilterFromMinFilter(uint32_t code) { return code >= kFirstMipMinFilter ? 1 : 0; }

}  // namespace game
