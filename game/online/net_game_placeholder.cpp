// Placeholder, replaced by the online issues (not filed yet).
#include "game/online/net_game_placeholder.h"

namespace game {
namespace {
NetGame* g_net_game = nullptr;
StatsSession* g_stats_sessions[kStatsSessionCount] = {};
}  // namespace

int32_t networkMode = 0;
std::atomic<bool> sessionExists{false};

NetGame* NetGame::Get() { return g_net_game; }

void NetGame::Create() {
    Destroy();
    g_net_game = new (kMemoryTagGameObject) NetGame();
}

void NetGame::Destroy() {
    delete g_net_game;
    g_net_game = nullptr;
}

void NetGame::Update(float /*seconds*/) {}

void StatsSession::Update() {}

StatsSession* GetStatsSession(uint32_t index) {
    return index < kStatsSessionCount ? g_stats_sessions[index] : nullptr;
}

void CreateStatsSessions() {
    for (StatsSession*& session : g_stats_sessions) {
        delete session;
        session = new (kMemoryTagGameObject) StatsSession();
    }
}

void DestroyStatsSessions() {
    for (uint32_t index : {1u, 0u, 2u}) {
        delete g_stats_sessions[index];
        g_stats_sessions[index] = nullptr;
    }
}

void StartTransport(uint32_t /*port*/) {}
void ReceivePackets() {}
void ShutdownOnline() {}
bool IsOnlineStepActive() { return false; }
void SessionStep(float /*frame_seconds*/) {}

}  // namespace game
