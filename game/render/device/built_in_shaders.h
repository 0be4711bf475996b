// The renderer's twelve built-in shaders, written in HLSL of the shader-model-3
// style and compiled at run time. Four pixel shaders: P0 texture times colour,
// P1 the frame copy on stage 0 tinted by the colour, P2 a texture blended over
// the frame copy on stage 1 by its alpha, P3 the frame copy on stage 2 offset
// by a distortion texture. Eight vertex shaders transform by registers c0..c3
// (the uploaded transform): V0 plain, V1 taking the second coordinate pair,
// V2 shading the colour by the normal, V3 planar coordinates from the position,
// V4 a screen quad given in clip space, V5 and V6 adding the screen position
// for the frame copy, V7 taking the frame-copy coordinates from the second pair.
#pragma once

#include <string>
#include <string_view>

namespace d3d {
struct D3DShader;
}

namespace game {

// HLSL of a built-in shader by its name; empty for other names.
std::string_view BuiltInShaderSource(std::string_view name);
bool IsBuiltInPixelShader(std::string_view name);

// Compiles a built-in shader into a device shader (a pixel shader for the
// first four names). Null for other names or when compilation fails, with the
// compiler's messages in `errors` when given.
d3d::D3DShader* CompileBuiltInShader(std::string_view name, std::string* errors = nullptr);

}  // namespace game
