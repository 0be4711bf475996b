#include "platform/d3dx/shader_compiler.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/shader_translate.h"

namespace d3dx {

namespace {

struct CompileResult {
    bool ok = false;
    std::vector<uint8_t> bytes;  // code blob, or error text with its zero
};

class ShaderCache {
public:
    static ShaderCache& Get() {
        static ShaderCache cache;
        return cache;
    }

    // Compiles under the lock: glslang's set-up is process-wide, and loader
    // threads asking for one shader then compile it once.
    CompileResult Compile(std::string_view source, const char* entry, const char* profile,
                          d3d::ShaderStage stage) {
        std::string key = std::string(profile) + '\0' + entry + '\0';
        key.append(source);
        std::lock_guard lock(mutex_);
        if (auto it = compiled_.find(key); it != compiled_.end()) return {true, it->second};
        CompileResult result = Translate(source, entry, stage);
        if (result.ok) compiled_.emplace(std::move(key), result.bytes);
        return result;
    }

private:
    static CompileResult Translate(std::string_view source, const char* entry,
                                   d3d::ShaderStage stage) {
        std::vector<uint32_t> spirv;
        std::string errors;
        TranslatedShader shader;
        if (!HlslToSpirv(source, entry, stage, spirv, errors) ||
            !SpirvToGlsl(spirv, stage, shader, errors)) {
            return {false,
                    std::vector<uint8_t>(errors.c_str(), errors.c_str() + errors.size() + 1)};
        }
        d3d::ShaderBlobHeader header;
        header.stage = stage;
        header.source_size = static_cast<uint32_t>(shader.glsl.size());
        header.constant_registers = shader.constant_registers;
        header.sampler_mask = shader.sampler_mask;
        CompileResult result{true, std::vector<uint8_t>(sizeof(header) + shader.glsl.size() + 1)};
        std::memcpy(result.bytes.data(), &header, sizeof(header));
        std::memcpy(result.bytes.data() + sizeof(header), shader.glsl.data(), shader.glsl.size());
        return result;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, std::vector<uint8_t>> compiled_;
};

bool StageOf(const char* profile, d3d::ShaderStage& stage) {
    if (std::strncmp(profile, "vs_", 3) == 0) {
        stage = d3d::ShaderStage::kVertex;
        return true;
    }
    if (std::strncmp(profile, "ps_", 3) == 0) {
        stage = d3d::ShaderStage::kPixel;
        return true;
    }
    return false;
}

}  // namespace

int32_t D3DXCompileShader(const char* source, uint32_t length, const void* defines, void* include,
                          const char* entry, const char* profile, uint32_t /*flags*/,
                          D3DXBuffer** code, D3DXBuffer** errors, void** constant_table) {
    if (code) *code = nullptr;
    if (errors) *errors = nullptr;
    if (constant_table) *constant_table = nullptr;
    d3d::ShaderStage stage{};
    if (!source || !entry || !profile || !code || !StageOf(profile, stage)) {
        return kErrorInvalidCall;
    }
    if (defines || include) return kErrorNotAvailable;
    CompileResult result = ShaderCache::Get().Compile({source, length}, entry, profile, stage);
    if (!result.ok) {
        if (errors) *errors = D3DXBuffer::Create(result.bytes);
        return kErrorCompileFailed;
    }
    *code = D3DXBuffer::Create(result.bytes);
    return *code ? kOk : kErrorOutOfMemory;
}

}  // namespace d3dx
