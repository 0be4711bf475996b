#include "platform/d3d/gl_textures.h"

#include <algorithm>
#include <bit>

#include "platform/d3d/dxt.h"
#include "platform/d3d/format.h"
#include "platform/d3d/gpu_ranges.h"

namespace d3d {

namespace {

// Multi-byte texels are host-order words; the GL formats below read them so
// only on a little-endian host.
static_assert(std::endian::native == std::endian::little);

struct GLFormat {
    GLint internal;
    GLenum format;
    GLenum type;
    GLint swizzle[4];
};

GLFormat GLFormatOf(TexelKind kind) {
    switch (kind) {
        case TexelKind::kL8:
            return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_ONE}};
        case TexelKind::kA8L8:
            return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_GREEN}};
        case TexelKind::kL16:
            return {GL_R16, GL_RED, GL_UNSIGNED_SHORT, {GL_RED, GL_RED, GL_RED, GL_ONE}};
        case TexelKind::kA8B8G8R8:
            return {GL_RGBA8,
                    GL_RGBA,
                    GL_UNSIGNED_INT_8_8_8_8_REV,
                    {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
        case TexelKind::kX8B8G8R8:
            return {GL_RGBA8,
                    GL_RGBA,
                    GL_UNSIGNED_INT_8_8_8_8_REV,
                    {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}};
        case TexelKind::kX8R8G8B8:
            return {GL_RGBA8,
                    GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV,
                    {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}};
        default:  // A8R8G8B8 and the decompressed blocks
            return {GL_RGBA8,
                    GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV,
                    {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
    }
}

bool Sampleable(const D3DTexture* texture) {
    const auto info = DescribeFormat(texture->format);
    return texture->texels && texture->pitch != 0 && info && info->kind != TexelKind::kD24;
}

}  // namespace

GLTextureCache::~GLTextureCache() = default;

void GLTextureCache::Retire(const void* resource) {
    std::lock_guard lock(retired_mutex_);
    retired_.push_back(resource);
}

void GLTextureCache::DeleteRetired() {
    std::vector<const void*> retired;
    {
        std::lock_guard lock(retired_mutex_);
        retired.swap(retired_);
    }
    for (const void* resource : retired) {
        auto it = entries_.find(resource);
        if (it == entries_.end()) continue;
        glDeleteTextures(1, &it->second.name);
        entries_.erase(it);
    }
}

void GLTextureCache::Clear() {
    DeleteRetired();
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
    entries_.clear();
}

GLTextureCache::Entry& GLTextureCache::EntryFor(const D3DTexture* texture, bool& fresh) {
    Entry& entry = entries_[texture];
    fresh = entry.name == 0 || entry.width != texture->width || entry.height != texture->height ||
            entry.format != texture->format || entry.levels != texture->levels ||
            entry.texels != texture->texels;
    if (entry.name == 0) glGenTextures(1, &entry.name);
    entry.width = texture->width;
    entry.height = texture->height;
    entry.format = texture->format;
    entry.levels = texture->levels;
    entry.texels = texture->texels;
    return entry;
}

GLuint GLTextureCache::Prepare(const D3DTexture* texture) {
    if (!texture) return 0;
    if (!Sampleable(texture)) {
        // A render target without texels of its own shows what was resolved into it.
        const auto it = entries_.find(texture);
        return it == entries_.end() ? 0 : it->second.name;
    }
    bool fresh = false;
    Entry& entry = EntryFor(texture, fresh);
    const uint64_t size = LevelSize(texture->format, texture->width, texture->height);
    GpuRangeTracker& ranges = GpuRangeTracker::Get();
    if (fresh || ranges.IsInvalidated(texture->texels, size)) {
        // Cleared before the texels are read: a loader thread's write and
        // invalidation during the upload then stays marked for the next one.
        ranges.Clear(texture->texels, size);
        Upload(texture, entry);
    }
    return entry.name;
}

GLuint GLTextureCache::PrepareResolveTarget(const D3DTexture* texture) {
    if (!texture || texture->width == 0 || texture->height == 0 || texture->pitch == 0) return 0;
    bool fresh = false;
    Entry& entry = EntryFor(texture, fresh);
    if (fresh) {
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(texture->width),
                     static_cast<GLsizei>(texture->height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    // What the processor wrote before the resolve is superseded by it.
    if (texture->texels) {
        GpuRangeTracker::Get().Clear(texture->texels,
                                     LevelSize(texture->format, texture->width, texture->height));
    }
    return entry.name;
}

void GLTextureCache::Upload(const D3DTexture* texture, Entry& entry) {
    const FormatInfo info = *DescribeFormat(texture->format);
    const GLFormat gl = GLFormatOf(info.kind);
    const std::span<const uint8_t> texels =
        LinearLevelTexels(texture->format, texture->texels, texture->width, texture->height);
    const void* pixels = texels.data();
    if (info.compressed) {
        scratch_.resize(size_t{texture->width} * texture->height);
        DecompressBlocks(texture->format, texels, texture->width, texture->height, scratch_);
        pixels = scratch_.data();
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.internal, static_cast<GLsizei>(texture->width),
                 static_cast<GLsizei>(texture->height), 0, gl.format, gl.type, pixels);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, gl.swizzle);
    // Only level 0 is stored; a longer chain is made from it.
    const GLint top_level = static_cast<GLint>(std::max(texture->levels, 1u) - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, top_level);
    if (top_level > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace d3d
