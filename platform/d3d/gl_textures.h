// The GL textures behind the device's texture headers. A header's texels are
// uploaded when the texture is first drawn with, when its description
// changes, and after its memory range was invalidated (gpu_ranges.h). A
// resolve writes a texture's GL copy directly; the texels in memory are then
// not read again until they are invalidated. Block-compressed texels are
// decompressed on upload. GL thread only, apart from Retire: a header that
// goes away on a loader thread is only listed there, and its GL texture is
// deleted by the presenting thread at the next DeleteRetired.
#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/d3d/resource.h"
#include "runtime/gpu/gl_api.h"

namespace d3d {

class GLTextureCache {
public:
    GLTextureCache() = default;
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // The GL texture to sample for `texture`, uploaded if needed; 0 when the
    // header has no usable texels.
    GLuint Prepare(const D3DTexture* texture);
    // The GL texture a resolve writes into (RGBA8 of the header's size),
    // kept as the texture's content from now on; 0 when the header is unusable.
    GLuint PrepareResolveTarget(const D3DTexture* texture);

    // Any thread: the header is going away; its GL texture is deleted at the
    // next DeleteRetired.
    void Retire(const void* resource);
    // Deletes the GL textures of retired headers. Called before a draw binds
    // its textures (never between the stages, so a bound name stays valid),
    // before a resolve and at each present.
    void DeleteRetired();
    // Deletes every GL texture (GL thread, before the context goes).
    void Clear();

private:
    struct Entry {
        GLuint name = 0;
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t format = 0;
        uint32_t levels = 0;
        const uint8_t* texels = nullptr;
    };
    Entry& EntryFor(const D3DTexture* texture, bool& fresh);
    void Upload(const D3DTexture* texture, Entry& entry);

    std::unordered_map<const void*, Entry> entries_;
    std::mutex retired_mutex_;
    std::vector<const void*> retired_;
    std::vector<uint32_t> scratch_;  // decompressed blocks
};

}  // namespace d3d
