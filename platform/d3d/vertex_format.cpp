#include "platform/d3d/vertex_format.h"

#include <algorithm>

#include "platform/d3d/d3d_constants.h"

namespace d3d {

namespace {
constexpr uint32_t kFloat3 = 12;
constexpr uint32_t kColorWord = 4;
}  // namespace

VertexLayout DescribeFvf(uint32_t fvf) {
    VertexLayout layout;
    uint32_t offset = 0;
    if (fvf & kFvfPosition) {
        layout.position = static_cast<int32_t>(offset);
        offset += kFloat3;
    }
    if (fvf & kFvfNormal) {
        layout.normal = static_cast<int32_t>(offset);
        offset += kFloat3;
    }
    if (fvf & kFvfDiffuse) {
        layout.diffuse = static_cast<int32_t>(offset);
        offset += kColorWord;
    }
    layout.texcoord = offset;
    layout.texcoord_sets =
        std::min((fvf >> kFvfTexCountShift) & kFvfTexCountMask, kMaxTexCoordSets);
    layout.stride = offset + layout.texcoord_sets * kTexCoordPairBytes;
    return layout;
}

}  // namespace d3d
