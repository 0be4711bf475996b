#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>

#include <mutex>

#include "platform/d3dx/shader_translate.h"

namespace d3dx {

namespace {

constexpr int kHlslVersion = 100;

// DX9 mode: sampler2D stays a combined sampler and tex2D a plain lookup.
// Functionality1 keeps each variable's semantic in the SPIR-V, which the GLSL
// writer needs to join the stages by semantic.
constexpr auto kMessages = static_cast<EShMessages>(EShMsgSpvRules | EShMsgVulkanRules |
                                                    EShMsgReadHlsl | EShMsgHlslDX9Compatible);

void InitializeOnce() {
    static std::once_flag once;
    std::call_once(once, [] { glslang::InitializeProcess(); });
}

}  // namespace

bool HlslToSpirv(std::string_view source, const char* entry, d3d::ShaderStage stage,
                 std::vector<uint32_t>& spirv, std::string& errors) {
    InitializeOnce();
    const EShLanguage language =
        stage == d3d::ShaderStage::kVertex ? EShLangVertex : EShLangFragment;
    glslang::TShader shader(language);
    const char* text = source.data();
    const int length = static_cast<int>(source.size());
    shader.setStringsWithLengths(&text, &length, 1);
    shader.setEntryPoint(entry);
    shader.setSourceEntryPoint(entry);
    shader.setEnvInput(glslang::EShSourceHlsl, language, glslang::EShClientVulkan, kHlslVersion);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
    shader.setEnvTargetHlslFunctionality1();
    shader.setAutoMapLocations(true);
    shader.setAutoMapBindings(true);
    if (!shader.parse(GetDefaultResources(), kHlslVersion, false, kMessages)) {
        errors = shader.getInfoLog();
        return false;
    }
    glslang::TProgram program;
    program.addShader(&shader);
    if (!program.link(kMessages) || !program.mapIO()) {
        errors = program.getInfoLog();
        return false;
    }
    glslang::SpvOptions options;
    options.validate = false;
    glslang::GlslangToSpv(*program.getIntermediate(language), spirv, &options);
    return !spirv.empty();
}

}  // namespace d3dx
