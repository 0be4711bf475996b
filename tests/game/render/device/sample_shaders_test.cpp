#include "tests/game/render/device/sample_shaders.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/d3d/resource.h"

namespace game::testing {
namespace {

TEST(SampleShadersTest, AllTwelveBuiltInsCompileToTheirStage) {
    for (int32_t i = 0; i < kBuiltInShaders; ++i) {
        const char* name = kBuiltInShaderNames[static_cast<size_t>(i)];
        std::string errors;
        d3d::D3DShader* shader = CompileSampleShader(name, &errors);
        ASSERT_NE(shader, nullptr) << name << ": " << errors;
        EXPECT_EQ(shader->stage,
                  i < kBuiltInPixelShaders ? d3d::ShaderStage::kPixel : d3d::ShaderStage::kVertex)
            << name;
        d3d::D3DResource_Release(shader);
    }
}

TEST(SampleShadersTest, OtherNamesHaveNoShader) {
    EXPECT_EQ(CompileSampleShader("missing"), nullptr);
    EXPECT_FALSE(IsBuiltInPixelShader(kBuiltInShaderNames[kBuiltInPixelShaders]));
}

}  // namespace
}  // namespace game::testing
