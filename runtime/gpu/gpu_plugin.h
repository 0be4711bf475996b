// GPU emulation plugins by name. The plugins are built into the runtime; the
// name picks one ("xenos": OpenGL 3.3 core through SDL2). The backend argument
// is a preference: "any" or the plugin's own backend ("opengl").
#pragma once

#include <memory>
#include <string_view>

#include "runtime/gpu/graphics_system.h"

namespace kiv::system {

// Null (with the reason in the log under "gpu") for an empty or unknown name
// or a backend the plugin does not have.
std::unique_ptr<gpu::GraphicsSystem> LoadGpuPlugin(std::string_view name, std::string_view backend);

// Whether LoadGpuPlugin knows the name (the empty name is none).
bool IsGpuPluginName(std::string_view name);

}  // namespace kiv::system
