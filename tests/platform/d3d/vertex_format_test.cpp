// Vertex layouts of the fixed-function vertex formats.
#include "platform/d3d/vertex_format.h"

#include <gtest/gtest.h>

#include "platform/d3d/d3d_constants.h"

namespace d3d {
namespace {

TEST(VertexFormatTest, ComponentsLieInOrder) {
    struct Case {
        uint32_t fvf;
        VertexLayout layout;
    };
    const Case cases[] = {
        {0, {0, -1, -1, -1, 0, 0}},
        {kFvfPosition | kFvfDiffuse | (1u << kFvfTexCountShift), {24, 0, -1, 12, 1, 16}},
        {kFvfPosition | kFvfNormal | kFvfDiffuse | (4u << kFvfTexCountShift),
         {60, 0, 12, 24, 4, 28}},
        {kFvfDiffuse | (15u << kFvfTexCountShift), {68, -1, -1, 0, 8, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeFvf(c.fvf), c.layout) << "fvf " << c.fvf;
}

}  // namespace
}  // namespace d3d
