#include "platform/d3d/shader_constants.h"

#include <gtest/gtest.h>

namespace d3d {
namespace {

constexpr uint64_t kGroup0 = uint64_t{1} << 63;

TEST(ShaderConstantStoreTest, TransformUploadLandsInRegistersAndMarksGroupZero) {
    ShaderConstantStore store;
    float floats[16];
    for (int i = 0; i < 16; ++i) floats[i] = static_cast<float>(i);
    store.SetShaderConstantsF(0, floats, 4, kGroup0);
    EXPECT_EQ(store.Get(2)[1], 9.0f);
    EXPECT_EQ(store.Get(3)[3], 15.0f);
    const auto changed = store.TakeChangedGroups();
    EXPECT_TRUE(changed.test(0));
    EXPECT_EQ(changed.count(), 1u);
    EXPECT_TRUE(store.TakeChangedGroups().none());
}

TEST(ShaderConstantStoreTest, WritesMarkTheirGroupsAndStopAtTheEnd) {
    ShaderConstantStore store;
    const float floats[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Registers 7..9 span groups 1 and 2 whatever the mask says.
    store.SetShaderConstantsF(7, floats, 3, 0);
    auto changed = store.TakeChangedGroups();
    EXPECT_TRUE(changed.test(1));
    EXPECT_TRUE(changed.test(2));
    EXPECT_EQ(changed.count(), 2u);

    // Pixel registers follow the vertex ones; a write past the end is cut.
    const uint32_t last = ShaderConstantStore::kRegisters - 1;
    store.SetShaderConstantsF(last, floats, 3, 0);
    EXPECT_EQ(store.Get(last)[0], 1.0f);
    changed = store.TakeChangedGroups();
    EXPECT_TRUE(changed.test(ShaderConstantStore::kGroups - 1));
    store.SetShaderConstantsF(ShaderConstantStore::kRegisters, floats, 1, 0);
    EXPECT_TRUE(store.TakeChangedGroups().none());
}

}  // namespace
}  // namespace d3d
