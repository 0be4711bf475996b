// Run-time compilation of the game's HLSL shaders. The compiled code is the
// buffer of platform/d3d/shader_blob.h, which CreateGpuShaderA (pixel) and
// CreateGpuShaderB (vertex) turn into shader objects. Results are kept in a
// process-wide cache keyed by source, entry point and profile. Thread-safe.
#pragma once

#include <cstdint>

#include "platform/d3dx/buffer.h"

namespace d3dx {

// `profile` "vs_*" makes a vertex shader, "ps_*" a pixel shader. Macros and an
// include handler are not supported (null only); `flags` is ignored. On
// failure `errors` receives the compiler's messages with its line numbers
// ("ERROR: 0:LINE: ..."), zero-terminated, and the result is
// kErrorCompileFailed. `constant_table`, when given, is set to null.
int32_t D3DXCompileShader(const char* source, uint32_t length, const void* defines, void* include,
                          const char* entry, const char* profile, uint32_t flags, D3DXBuffer** code,
                          D3DXBuffer** errors, void** constant_table);

}  // namespace d3dx
