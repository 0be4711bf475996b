// Fuzz target: any bytes as a document, parsed with and without a depth limit.
#include <cstddef>
#include <cstdint>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_tree_parser.h"
#include "tests/game/engine/files/game_memory.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameMemory memory;
    if (!memory.ready() || size > UINT32_MAX) return 0;
    for (int32_t limit : {-1, 1}) {
        DataTreeParser parser;
        DataNode* root =
            parser.Parse(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), limit);
        if (root != nullptr) root->Release();
    }
    return 0;
}
