// ResourceManifest: the resources that the two manifest documents name, in
// two groups (part 0 at start-up, part 1 with the front screen) of six
// vectors, one per resource kind. GameApp owns one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/engine/core/ref_counted.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

inline constexpr uint32_t kManifestPartCount = 2;
inline constexpr uint32_t kManifestKindCount = 6;

class ResourceManifest : public GameAllocated {
public:
    using ResourceList = std::vector<RefCounted*, GameAllocatorAdaptor<RefCounted*>>;
    using Group = std::array<ResourceList, kManifestKindCount>;

    ResourceManifest() = default;
    ~ResourceManifest();
    ResourceManifest(const ResourceManifest&) = delete;
    ResourceManifest& operator=(const ResourceManifest&) = delete;

    std::array<Group, kManifestPartCount> groups;
    uint8_t flags[2] = {0, 0};
};

// Releases the part's resources and loads the part's document; false when it
// cannot be loaded.
bool LoadResourceManifest(ResourceManifest* manifest, uint32_t part);
// Releases and empties both groups.
void ReleaseResourceManifest(ResourceManifest* manifest);

}  // namespace game
