// Placeholder, replaced by the audio issue (not filed yet).
//
// SoundSystem and SoundBank: stand in for the audio subsystem until it is built. Nothing plays;
// sound names get distinct ids so callers can hold them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/memory/game_alloc.h"

namespace game {

struct StartupSettings;

class SoundSystem : public GameAllocated {
public:
    static SoundSystem* Get();
    // Destroys an old system, makes a new one from the settings' sound levels.
    static bool Create(const StartupSettings& settings);
    static void Destroy();

    void Update(float seconds);
    // Plays nothing.
    void PlaySound(int32_t id);

    // Set by every fixed step that advances the game.
    uint8_t soundEnabled = 0;
};

class SoundBank {
public:
    // A distinct id >= 0 per name, the same for the same name; -1 for null.
    static int32_t Find(const char* name);
    // Forgets the ids handed out (tests).
    static void Clear();

private:
    static std::vector<std::string>& Names();
};

}  // namespace game
