#include "game/render/device/built_in_shaders.h"

#include <gtest/gtest.h>

#include <string>

#include "game/render/device/device_constants.h"
#include "platform/d3d/resource.h"
#include "platform/d3d/shader.h"

namespace game {
namespace {

TEST(BuiltInShadersTest, AllTwelveCompileToTheirStage) {
    for (int32_t i = 0; i < kBuiltInShaders; ++i) {
        const char* name = kBuiltInShaderNames[static_cast<size_t>(i)];
        std::string errors;
        d3d::D3DShader* shader = CompileBuiltInShader(name, &errors);
        ASSERT_NE(shader, nullptr) << name << ": " << errors;
        EXPECT_EQ(shader->stage,
                  i < kBuiltInPixelShaders ? d3d::ShaderStage::kPixel : d3d::ShaderStage::kVertex)
            << name;
        d3d::D3DResource_Release(shader);
    }
}

TEST(BuiltInShadersTest, OtherNamesHaveNoShader) {
    EXPECT_TRUE(BuiltInShaderSource("builtin_ps").empty());
    EXPECT_EQ(CompileBuiltInShader("missing"), nullptr);
    EXPECT_FALSE(IsBuiltInPixelShader(kBuiltInShaderNames[kBuiltInPixelShaders]));
}

}  // namespace
}  // namespace game
