// Placeholder, replaced by issue 21 (the game-flow controller).
//
// Loading the manifest documents stands in until the game-flow controller work builds it: every
// part "loads" with nothing in it.
#include "game/flow/resource_manifest.h"

namespace game {

bool LoadResourceManifest(ResourceManifest* manifest, uint32_t part) {
    return manifest != nullptr && part < kManifestPartCount;
}

}  // namespace game
