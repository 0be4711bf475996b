// The device's OpenGL side: a back buffer of its own (RGBA8 colour, 24-bit
// depth, 8-bit stencil, in one framebuffer) that draws, clears and resolves
// work on, and that Present copies into the guest output's frame texture.
//
// Draws from game memory are copied into a batch; consecutive list draws of
// one vertex size go into the same batch and reach GL as one draw when the
// device changes a state (D3DDevice::BeforeStateChange), clears, resolves or
// presents. The GL picture is upright (row 0 at the bottom); the device's
// coordinates (viewport, rectangles) count rows from the top.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/d3d/device.h"
#include "platform/d3d/gl_programs.h"
#include "platform/d3d/gl_textures.h"
#include "runtime/gpu/gl_api.h"

namespace kiv::gpu {
class GuestOutput;
}

namespace d3d {

class GLRenderer {
public:
    // Makes the guest context current on this thread; null when there is no
    // context or the back buffer cannot be made.
    static std::unique_ptr<GLRenderer> Create(kiv::gpu::GuestOutput* output, uint32_t width,
                                              uint32_t height);
    // Deletes the GL objects and gives the guest context back.
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    void DrawUserPrimitives(const DeviceState& state, uint32_t type, uint32_t count,
                            const uint8_t* vertices, uint32_t stride);
    // Draws the batch with `state`.
    void Flush(const DeviceState& state);

    void Clear(const DeviceState& state, std::vector<D3DRect> rects, uint32_t flags,
               const float color[4], float z, uint32_t stencil);
    // `source` lies inside the back buffer, `texture`'s level 0 holds the
    // rectangle at `dest`; the part outside the texture is cut off.
    void Resolve(const DeviceState& state, const D3DRect& source, const D3DTexture* texture,
                 D3DPoint dest);
    void Present(const DeviceState& state);

    GLTextureCache& textures() { return textures_; }
    GLProgramCache& programs() { return programs_; }
    // The framebuffer the device draws into (tests read it back).
    GLuint back_buffer_framebuffer() const { return framebuffer_; }

private:
    GLRenderer(kiv::gpu::GuestOutput* output, uint32_t width, uint32_t height);
    bool Init();
    void ApplyState(const DeviceState& state);
    bool BindTextures(const DeviceState& state);
    void BindVertices(const DeviceState& state, const uint8_t* data, size_t size);
    void DrawNow(const DeviceState& state, uint32_t type, uint32_t count, const uint8_t* vertices,
                 uint32_t stride);

    kiv::gpu::GuestOutput* output_;
    uint32_t width_;
    uint32_t height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_stencil_ = 0;
    GLuint copy_framebuffer_ = 0;  // target of resolves and presents
    GLuint vertex_array_ = 0;
    GLuint vertex_buffer_ = 0;
    std::array<GLuint, kSamplerStages> samplers_{};
    GLTextureCache textures_;
    GLProgramCache programs_;

    std::vector<uint8_t> batch_;
    uint32_t batch_type_ = 0;
    uint32_t batch_stride_ = 0;
    uint32_t batch_count_ = 0;
};

}  // namespace d3d
