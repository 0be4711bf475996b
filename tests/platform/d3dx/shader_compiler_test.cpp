#include "platform/d3dx/shader_compiler.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/d3d/shader.h"
#include "platform/d3dx/d3dx_constants.h"
#include "tests/support/game_style_shaders.h"

namespace d3dx {
namespace {

using testing::HasSubstr;

// The game's style: matrices in constant registers, sampler2D with tex2D, and
// DirectX 9 semantics.
constexpr const char* kVertexSource = test_support::kGameStyleVertexShader;

constexpr char kPixelSource[] = R"(
sampler2D Diffuse : register(s0);
sampler2D Glow : register(s2);
float4 Scale : register(c1);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    return tex2D(Diffuse, uv) * color * Scale + tex2D(Glow, uv);
}
)";

struct Compiled {
    int32_t result;
    std::string glsl;
    d3d::ShaderBlobHeader header;
    std::string errors;
};

Compiled Compile(const std::string& source, const char* profile) {
    D3DXBuffer* code = nullptr;
    D3DXBuffer* errors = nullptr;
    Compiled out{};
    out.result = D3DXCompileShader(source.data(), static_cast<uint32_t>(source.size()), nullptr,
                                   nullptr, "main", profile, 0, &code, &errors, nullptr);
    if (code) {
        std::memcpy(&out.header, code->GetBufferPointer(), sizeof(out.header));
        out.glsl = static_cast<const char*>(code->GetBufferPointer()) + sizeof(out.header);
        code->Release();
    }
    if (errors) {
        out.errors = static_cast<const char*>(errors->GetBufferPointer());
        errors->Release();
    }
    return out;
}

// Compiles and links the two GLSL stages as an OpenGL 3.30 program would.
std::string LinkAsGlsl330(const std::string& vertex, const std::string& pixel) {
    glslang::InitializeProcess();
    glslang::TShader vs(EShLangVertex), fs(EShLangFragment);
    const char* vs_text = vertex.c_str();
    const char* fs_text = pixel.c_str();
    vs.setStrings(&vs_text, 1);
    fs.setStrings(&fs_text, 1);
    std::string log;
    if (!vs.parse(GetDefaultResources(), 330, false, EShMsgDefault)) log += vs.getInfoLog();
    if (!fs.parse(GetDefaultResources(), 330, false, EShMsgDefault)) log += fs.getInfoLog();
    if (!log.empty()) return log;
    glslang::TProgram program;
    program.addShader(&vs);
    program.addShader(&fs);
    if (!program.link(EShMsgDefault)) log = program.getInfoLog();
    return log;
}

TEST(ShaderCompilerTest, ShaderModel3PairBecomesLinkableGlsl330) {
    const Compiled vs = Compile(kVertexSource, "vs_3_0");
    const Compiled ps = Compile(kPixelSource, "ps_3_0");
    ASSERT_EQ(vs.result, kOk) << vs.errors;
    ASSERT_EQ(ps.result, kOk) << ps.errors;

    EXPECT_EQ(vs.header.stage, d3d::ShaderStage::kVertex);
    EXPECT_EQ(vs.header.constant_registers, 5u);  // c0..c3 matrix, c4 tint
    EXPECT_THAT(vs.glsl, HasSubstr("#version 330"));
    EXPECT_THAT(vs.glsl, HasSubstr("uniform vec4 kiv_vs_c[5]"));
    EXPECT_THAT(vs.glsl, HasSubstr("gl_Position"));
    EXPECT_THAT(vs.glsl, HasSubstr("layout(location = 2) in vec4"));  // COLOR0
    EXPECT_THAT(vs.glsl, HasSubstr("out vec4 kiv_v_COLOR0"));

    EXPECT_EQ(ps.header.sampler_mask, 0b101u);
    EXPECT_EQ(ps.header.constant_registers, 2u);
    EXPECT_THAT(ps.glsl, HasSubstr("uniform sampler2D kiv_s0;"));
    EXPECT_THAT(ps.glsl, HasSubstr("uniform sampler2D kiv_s2;"));
    EXPECT_THAT(ps.glsl, HasSubstr("texture(kiv_s0, uv)"));
    EXPECT_THAT(ps.glsl, HasSubstr("in vec4 kiv_v_COLOR0"));

    EXPECT_EQ(LinkAsGlsl330(vs.glsl, ps.glsl), "") << vs.glsl << ps.glsl;

    d3d::D3DShader* pixel = nullptr;
    std::vector<uint8_t> blob(sizeof(ps.header) + ps.glsl.size() + 1);
    std::memcpy(blob.data(), &ps.header, sizeof(ps.header));
    std::memcpy(blob.data() + sizeof(ps.header), ps.glsl.c_str(), ps.glsl.size());
    pixel = d3d::CreateGpuShaderA(blob.data());
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->glsl, ps.glsl);
    d3d::D3DResource_Release(pixel);
}

TEST(ShaderCompilerTest, CompileErrorsComeBackWithLineNumbers) {
    const std::string broken =
        "float4 main(float2 uv : TEXCOORD0) : COLOR0 {\n"
        "    float4 c = uv.xyxy;\n"
        "    return c * undefined_value;\n"
        "}\n";
    const Compiled ps = Compile(broken, "ps_3_0");
    EXPECT_EQ(ps.result, kErrorCompileFailed);
    EXPECT_THAT(ps.errors, HasSubstr(":3:"));
    EXPECT_THAT(ps.errors, HasSubstr("undefined_value"));
}

TEST(ShaderCompilerTest, RefusesWhatItCannotTranslate) {
    D3DXBuffer* code = reinterpret_cast<D3DXBuffer*>(1);
    EXPECT_EQ(D3DXCompileShader(kPixelSource, sizeof(kPixelSource) - 1, nullptr, nullptr, "main",
                                "fx_2_0", 0, &code, nullptr, nullptr),
              kErrorInvalidCall);
    EXPECT_EQ(code, nullptr);
    // Entry point that is not in the source.
    EXPECT_EQ(Compile(kPixelSource, "ps_3_0").result, kOk);
    D3DXBuffer* errors = nullptr;
    EXPECT_EQ(D3DXCompileShader(kPixelSource, sizeof(kPixelSource) - 1, nullptr, nullptr, "missing",
                                "ps_3_0", 0, &code, &errors, nullptr),
              kErrorCompileFailed);
    ASSERT_NE(errors, nullptr);
    errors->Release();
    // A vertex input without a fixed attribute location.
    const Compiled odd = Compile(
        "float4 main(float4 p : POSITION, float4 w : BLENDWEIGHT) : POSITION { return p * w; }",
        "vs_3_0");
    EXPECT_EQ(odd.result, kErrorCompileFailed);
    EXPECT_THAT(odd.errors, HasSubstr("BLENDWEIGHT0"));
}

}  // namespace
}  // namespace d3dx
