#include "game/flow/resource_manifest.h"

namespace game {

// Both groups are released first; the vectors then go, second group first
// and the sixth vector of a group first (member destruction order).
ResourceManifest::~ResourceManifest() { ReleaseResourceManifest(this); }

void ReleaseResourceManifest(ResourceManifest* manifest) {
    if (manifest == nullptr) return;
    for (ResourceManifest::Group& group : manifest->groups) {
        for (ResourceManifest::ResourceList& resources : group) {
            for (RefCounted* resource : resources) resource->Release();
            resources.clear();
        }
    }
}

}  // namespace game
