// Constants of the game's image for shaders, effect templates and auxiliary
// resources: the compiler's entry point and profiles, the source files, the
// effect document's block names and the kind numbers.
#pragma once

#include <cstdint>

#include "game/engine/memory/memory_tag.h"

namespace game {

// Both shader kinds compile the same entry point, each with its profile.
inline constexpr const char* kShaderEntryPoint = "main";
inline constexpr const char* kPixelShaderProfile = "ps_3_0";
inline constexpr const char* kVertexShaderProfile = "vs_3_0";
// Source buffers are taken in whole steps of this many bytes, under this tag.
inline constexpr uint32_t kShaderSourceGranule = 32;
inline constexpr MemoryTag kShaderSourceTag = kMemoryTagFileData;
// The device layer names shaders without the source file's extension.
inline constexpr const char* kShaderFileExtension = ".hlsl";

// An effect template document holds this block, which holds the template.
inline constexpr const char* kEffectTemplateBlockName = "Effect";
inline constexpr const char* kEffectTemplateChildName = "Template";

// Kind number of auxiliary resources (also their blob type).
inline constexpr uint32_t kAuxResourceKind = 10;
inline constexpr uint32_t kAuxResourceWords = 4;

}  // namespace game
