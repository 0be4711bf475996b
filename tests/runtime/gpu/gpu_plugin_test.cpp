// Plugins by name and the shader storage folder; no display needed.
#include "runtime/gpu/gpu_plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/ui/imgui/immediate_drawer.h"

namespace kiv::system {
namespace {

struct PluginCase {
    const char* name;
    const char* backend;
    bool loads;
};

class LoadGpuPluginTest : public ::testing::TestWithParam<PluginCase> {};

TEST_P(LoadGpuPluginTest, LoadsOnlyKnownNamesAndBackends) {
    const PluginCase& c = GetParam();
    auto system = LoadGpuPlugin(c.name, c.backend);
    EXPECT_EQ(system != nullptr, c.loads);
    EXPECT_EQ(IsGpuPluginName(c.name), std::string_view(c.name) == "xenos");
    if (system) {
        EXPECT_EQ(system->name(), c.name);
        EXPECT_EQ(system->presenter(), nullptr) << "no presenter before SetupPresentation";
        EXPECT_EQ(system->guest_output(), nullptr);
        EXPECT_NE(system->CreateImmediateDrawer(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadGpuPluginTest,
    ::testing::Values(PluginCase{"xenos", "any", true}, PluginCase{"xenos", "opengl", true},
                      PluginCase{"xenos", "vulkan", false}, PluginCase{"Xenos", "any", false},
                      PluginCase{"", "any", false}, PluginCase{"d3d12", "any", false}));

TEST(ShaderStorageTest, MakesAFolderPerTitleUnderTheCacheRoot) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "kiv_shader_storage_test";
    std::filesystem::remove_all(root);
    auto system = LoadGpuPlugin("xenos", "any");
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->shader_storage_path().empty());
    ASSERT_TRUE(system->InitializeShaderStorage(root / "cache", 0x4D5307E6, true));
    EXPECT_EQ(system->shader_storage_path(), root / "cache" / "shaders" / "4D5307E6");
    EXPECT_TRUE(std::filesystem::is_directory(system->shader_storage_path()));

    // A cache root that is a file cannot hold the folder.
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(system->InitializeShaderStorage(root / "file", 1, true));
    EXPECT_EQ(system->shader_storage_path(), root / "cache" / "shaders" / "4D5307E6");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kiv::system
