// The compiled-code buffer the shader compiler hands out and the shader
// creation calls read: a header, then GLSL 3.30 source ending in a zero byte.
// Register mapping inside the GLSL (written by the compiler):
//   float constant registers c0..cN  -> uniform vec4 kiv_vs_c[] / kiv_ps_c[],
//                                       element i = register i
//   sampler registers s0..s15        -> uniform sampler2D kiv_s0..kiv_s15,
//                                       bound to texture unit i
//   vertex inputs                    -> layout(location) by semantic, see
//                                       kAttributeLocations in the compiler
//   stage interface                  -> varyings named kiv_v_<SEMANTIC><index>
#pragma once

#include <cstdint>

namespace d3d {

inline constexpr uint32_t kShaderBlobMagic = 0x4B565348;  // "KVSH"

enum class ShaderStage : uint32_t { kVertex = 0, kPixel = 1 };

struct ShaderBlobHeader {
    uint32_t magic = kShaderBlobMagic;
    ShaderStage stage = ShaderStage::kVertex;
    uint32_t source_size = 0;         // bytes of GLSL, without the closing zero
    uint32_t constant_registers = 0;  // length of the constant array, 0 when none
    uint32_t sampler_mask = 0;        // bit i: the shader samples sampler register i
};

inline constexpr const char* kVertexConstantArray = "kiv_vs_c";
inline constexpr const char* kPixelConstantArray = "kiv_ps_c";
inline constexpr const char* kSamplerPrefix = "kiv_s";
inline constexpr const char* kVaryingPrefix = "kiv_v_";
inline constexpr uint32_t kMaxSamplers = 16;

}  // namespace d3d
