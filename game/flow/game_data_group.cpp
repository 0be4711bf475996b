#include "game/flow/game_data_group.h"

#include "game/flow/game_data_placeholder.h"

namespace game {
namespace {
GameRequestRecord* g_request_record = nullptr;
GameData* g_game_data = nullptr;
GameDataHolder* g_holder = nullptr;
}  // namespace

bool CreateGameData() {
    DestroyGameData();
    g_request_record = new (kMemoryTagGameObject) GameRequestRecord();
    if (g_request_record == nullptr) return false;
    g_game_data = new (kMemoryTagGameObject) GameData();
    if (g_game_data == nullptr || !g_game_data->BindResources()) return false;
    g_holder = new (kMemoryTagGameObject) GameDataHolder();
    return g_holder != nullptr && g_holder->Init();
}

void DestroyGameData() {
    delete g_request_record;
    g_request_record = nullptr;
    delete g_game_data;
    g_game_data = nullptr;
    delete g_holder;
    g_holder = nullptr;
}

GameRequestRecord* GetGameRequestRecord() { return g_request_record; }
GameData* GetGameData() { return g_game_data; }
GameDataHolder* GetGameDataHolder() { return g_holder; }

}  // namespace game
