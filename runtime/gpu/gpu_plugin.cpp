#include "runtime/gpu/gpu_plugin.h"

#include <functional>

#include "runtime/gpu/gpu_constants.h"
#include "runtime/gpu/xenos_graphics_system.h"
#include "runtime/logging/logging.h"

namespace kiv::system {
namespace {

kiv::LogCategory kGpuLog("gpu");

struct BuiltInPlugin {
    std::string_view name;
    std::string_view backend;
    std::function<std::unique_ptr<gpu::GraphicsSystem>()> create;
};

const BuiltInPlugin kPlugins[] = {
    {gpu::kXenosPluginName, gpu::kOpenGLBackend,
     [] { return std::make_unique<gpu::XenosGraphicsSystem>(); }},
};

}  // namespace

std::unique_ptr<gpu::GraphicsSystem> LoadGpuPlugin(std::string_view name,
                                                   std::string_view backend) {
    for (const BuiltInPlugin& plugin : kPlugins) {
        if (plugin.name != name) {
            continue;
        }
        if (backend != gpu::kAnyBackend && backend != plugin.backend) {
            KIV_LOG(kGpuLog, spdlog::level::err,
                    "GPU plugin '{}' has no backend '{}' (it has '{}')", name, backend,
                    plugin.backend);
            return nullptr;
        }
        KIV_LOG(kGpuLog, spdlog::level::info, "Loaded GPU plugin '{}' ({})", name, plugin.backend);
        return plugin.create();
    }
    KIV_LOG(kGpuLog, spdlog::level::err, "Unknown GPU plugin '{}'; built-in plugins: {}", name,
            gpu::kXenosPluginName);
    return nullptr;
}

bool IsGpuPluginName(std::string_view name) {
    for (const BuiltInPlugin& plugin : kPlugins) {
        if (plugin.name == name) return true;
    }
    return false;
}

}  // namespace kiv::system
