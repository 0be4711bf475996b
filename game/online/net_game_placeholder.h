// Placeholder, replaced by the online issues (not filed yet).
//
// The online pieces main and the frame update call, standing in until the online work builds them:
// the network game (never active), the datagram transport (no socket, no packets), the three
// statistics sessions (no pending work) and the online flag byte (no session ever exists).
#pragma once

#include <atomic>
#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class NetGame : public GameAllocated {
public:
    static NetGame* Get();
    static void Create();
    static void Destroy();

    void Update(float seconds);

    uint8_t active = 0;
};

class StatsSession : public GameAllocated {
public:
    void Update();

    uint8_t pendingWork = 0;
};

inline constexpr uint32_t kStatsSessionCount = 3;
// The three sessions in their fixed order; null when not made.
StatsSession* GetStatsSession(uint32_t index);
void CreateStatsSessions();
// Second, first, third.
void DestroyStatsSessions();

extern int32_t networkMode;
// An online session exists (never, yet). Loader threads read it while they wait.
extern std::atomic<bool> sessionExists;

void StartTransport(uint32_t port);
void ReceivePackets();
// Frees the transport and leaves online play.
void ShutdownOnline();

// Whether this fixed step goes through the session's input exchange.
bool IsOnlineStepActive();
// The session's share of every fixed step.
void SessionStep(float frame_seconds);

}  // namespace game
