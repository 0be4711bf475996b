// Placeholder, replaced by issue 16 (draw list, fonts, text and the game's frame drawing).
#include "game/render/string_table_placeholder.h"

namespace game {
namespace {
StringTable* g_string_table = nullptr;
}

StringTable* StringTable::Get() { return g_string_table; }

bool StringTable::Create() {
    Destroy();
    g_string_table = new (kMemoryTagGameObject) StringTable();
    return true;
}

void StringTable::Destroy() {
    delete g_string_table;
    g_string_table = nullptr;
}

void RegisterDataPaths(StringTable* /*table*/, int32_t /*region_class*/, int32_t /*language*/) {}

}  // namespace game
