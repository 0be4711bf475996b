// The draw side of GLRenderer: batching, state, textures and vertices.
#include <algorithm>

#include "platform/d3d/gl_renderer.h"
#include "platform/d3d/vertex_format.h"

namespace d3d {

namespace {

struct PrimitiveInfo {
    GLenum mode;
    uint32_t per_primitive;  // vertices of one primitive of a list, 0 for strips and fans
    uint32_t minimum;        // vertices of the first primitive
};

bool DescribePrimitive(uint32_t type, PrimitiveInfo& info) {
    switch (type) {
        case kPrimitivePointList:
            info = {GL_POINTS, 1, 1};
            return true;
        case kPrimitiveLineList:
            info = {GL_LINES, 2, 2};
            return true;
        case kPrimitiveLineStrip:
            info = {GL_LINE_STRIP, 0, 2};
            return true;
        case kPrimitiveTriangleList:
            info = {GL_TRIANGLES, 3, 3};
            return true;
        case kPrimitiveTriangleFan:
            info = {GL_TRIANGLE_FAN, 0, 3};
            return true;
        case kPrimitiveTriangleStrip:
            info = {GL_TRIANGLE_STRIP, 0, 3};
            return true;
        default:
            return false;
    }
}

GLenum CompareOf(uint32_t func) {
    constexpr GLenum kCompare[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return func < std::size(kCompare) ? kCompare[func] : GL_ALWAYS;
}

GLenum BlendOf(uint32_t factor) {
    switch (factor) {
        case kBlendOne:
            return GL_ONE;
        case kBlendSrcColor:
            return GL_SRC_COLOR;
        case kBlendInvSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case kBlendSrcAlpha:
            return GL_SRC_ALPHA;
        case kBlendInvSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case kBlendDestColor:
            return GL_DST_COLOR;
        case kBlendInvDestColor:
            return GL_ONE_MINUS_DST_COLOR;
        case kBlendDestAlpha:
            return GL_DST_ALPHA;
        case kBlendInvDestAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case kBlendSrcAlphaSat:
            return GL_SRC_ALPHA_SATURATE;
        default:
            return GL_ZERO;
    }
}

GLint AddressOf(uint32_t mode) {
    switch (mode) {
        case kAddressMirror:
            return GL_MIRRORED_REPEAT;
        case kAddressClamp:
            return GL_CLAMP_TO_EDGE;
        default:
            return GL_REPEAT;
    }
}

GLint MinFilterOf(const SamplerState& s) {
    const bool linear = s.min_filter != kFilterPoint;
    if (s.mip_filter == kMipFilterPoint) {
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    }
    if (s.mip_filter == kMipFilterLinear) {
        return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    }
    return linear ? GL_LINEAR : GL_NEAREST;
}

}  // namespace

void GLRenderer::DrawUserPrimitives(const DeviceState& state, uint32_t type, uint32_t count,
                                    const uint8_t* vertices, uint32_t stride) {
    PrimitiveInfo info;
    if (!DescribePrimitive(type, info) || count < info.minimum) return;
    // A list's leftover vertices would start a primitive of the next draw.
    if (info.per_primitive != 0) count -= count % info.per_primitive;
    const size_t bytes = size_t{count} * stride;
    const bool joins = info.per_primitive != 0 && batch_count_ != 0 && batch_type_ == type &&
                       batch_stride_ == stride && batch_.size() + bytes <= kStreamBufferBytes;
    if (!joins) Flush(state);
    batch_.insert(batch_.end(), vertices, vertices + bytes);
    batch_type_ = type;
    batch_stride_ = stride;
    batch_count_ += count;
    if (info.per_primitive == 0) Flush(state);
}

void GLRenderer::Flush(const DeviceState& state) {
    if (batch_count_ == 0) return;
    DrawNow(state, batch_type_, batch_count_, batch_.data(), batch_stride_);
    batch_.clear();
    batch_count_ = 0;
}

void GLRenderer::DrawNow(const DeviceState& state, uint32_t type, uint32_t count,
                         const uint8_t* vertices, uint32_t stride) {
    PrimitiveInfo info;
    DescribePrimitive(type, info);
    textures_.DeleteRetired();
    const bool shaders = state.vertex_shader && state.pixel_shader;
    const GLProgram* program = shaders
                                   ? programs_.ForShaders(state.vertex_shader, state.pixel_shader)
                                   : programs_.FixedFunction();
    if (!program) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glUseProgram(program->name);
    GLProgramCache::Apply(*program, state);
    const bool stage0 = BindTextures(state);
    if (program->textured >= 0) {
        glUniform1i(program->textured, stage0 && DescribeFvf(state.fvf).texcoord_sets > 0);
    }
    ApplyState(state);
    BindVertices(state, vertices, size_t{count} * stride);
    glDrawArrays(info.mode, 0, static_cast<GLsizei>(count));
}

void GLRenderer::ApplyState(const DeviceState& state) {
    const D3DViewport& v = state.viewport;
    glViewport(static_cast<GLint>(v.X),
               static_cast<GLint>(height_) - static_cast<GLint>(v.Y + v.Height),
               static_cast<GLsizei>(v.Width), static_cast<GLsizei>(v.Height));
    glDepthRange(v.MinZ, v.MaxZ);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (state.z_enable) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareOf(state.z_func));
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(state.z_enable && state.z_write_enable ? GL_TRUE : GL_FALSE);
    if (state.alpha_blend_enable) {
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(BlendOf(state.src_blend), BlendOf(state.dest_blend));
    } else {
        glDisable(GL_BLEND);
    }
    // Clockwise and counter-clockwise as seen on screen, which the upright
    // picture keeps.
    switch (state.cull_mode()) {
        case kCullClockwise:
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CCW);
            glCullFace(GL_BACK);
            break;
        case kCullCounterClockwise:
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CW);
            glCullFace(GL_BACK);
            break;
        default:
            glDisable(GL_CULL_FACE);
            break;
    }
    glPolygonMode(GL_FRONT_AND_BACK, state.fill_mode() == kFillWireframe ? GL_LINE : GL_FILL);
}

bool GLRenderer::BindTextures(const DeviceState& state) {
    bool stage0 = false;
    for (uint32_t stage = 0; stage < kSamplerStages; ++stage) {
        // Prepare may upload, which binds on the active unit: make that this
        // stage's, not the one bound before.
        glActiveTexture(GL_TEXTURE0 + stage);
        const GLuint name = textures_.Prepare(state.textures[stage]);
        glBindTexture(GL_TEXTURE_2D, name);
        if (stage == 0) stage0 = name != 0;
        if (name == 0) continue;
        const SamplerState& s = state.samplers[stage];
        const GLuint sampler = samplers_[stage];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, MinFilterOf(s));
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                            s.mag_filter == kFilterPoint ? GL_NEAREST : GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, AddressOf(s.address_u));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, AddressOf(s.address_v));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, AddressOf(s.address_w));
    }
    glActiveTexture(GL_TEXTURE0);
    return stage0;
}

void GLRenderer::BindVertices(const DeviceState& state, const uint8_t* data, size_t size) {
    const VertexLayout layout = DescribeFvf(state.fvf);
    const auto stride = static_cast<GLsizei>(layout.stride);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // A new store each time: the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), data, GL_STREAM_DRAW);
    const auto at = [](int64_t offset) {
        return reinterpret_cast<const void*>(static_cast<uintptr_t>(offset));
    };
    const auto attribute = [&](GLuint location, int32_t offset, GLint size, GLenum type,
                               bool normalized, std::array<float, 4> missing) {
        if (offset < 0) {
            glDisableVertexAttribArray(location);
            glVertexAttrib4f(location, missing[0], missing[1], missing[2], missing[3]);
            return;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalized ? GL_TRUE : GL_FALSE, stride,
                              at(offset));
    };
    attribute(kAttributePosition, layout.position, 3, GL_FLOAT, false, {0, 0, 0, 1});
    attribute(kAttributeNormal, layout.normal, 3, GL_FLOAT, false, {0, 0, 1, 0});
    // 0xAARRGGBB words: blue first in memory on this little-endian host.
    attribute(kAttributeDiffuse, layout.diffuse, GL_BGRA, GL_UNSIGNED_BYTE, true, {1, 1, 1, 1});
    for (uint32_t set = 0; set < kMaxTexCoordSets; ++set) {
        const int32_t offset =
            set < layout.texcoord_sets
                ? static_cast<int32_t>(layout.texcoord + kTexCoordPairBytes * set)
                : -1;
        attribute(kAttributeTexCoord0 + set, offset, 2, GL_FLOAT, false, {0, 0, 0, 1});
    }
}

}  // namespace d3d
