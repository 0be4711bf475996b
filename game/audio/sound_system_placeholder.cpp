// Placeholder, replaced by the audio issue (not filed yet).
#include "game/audio/sound_system_placeholder.h"

#include <algorithm>

namespace game {
namespace {
SoundSystem* g_sound_system = nullptr;
}

SoundSystem* SoundSystem::Get() { return g_sound_system; }

bool SoundSystem::Create(const StartupSettings& /*settings*/) {
    Destroy();
    g_sound_system = new (kMemoryTagGameObject) SoundSystem();
    return g_sound_system != nullptr;
}

void SoundSystem::Destroy() {
    delete g_sound_system;
    g_sound_system = nullptr;
}

void SoundSystem::Update(float /*seconds*/) {}
void SoundSystem::PlaySound(int32_t /*id*/) {}

std::vector<std::string>& SoundBank::Names() {
    // Ordinary memory, not game memory: the ids outlive any one start-up, and
    // so the Allocator and the game heap.
    static std::vector<std::string> names;
    return names;
}

int32_t SoundBank::Find(const char* name) {
    if (name == nullptr) return -1;
    std::vector<std::string>& names = Names();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int32_t>(it - names.begin());
    names.emplace_back(name);
    return static_cast<int32_t>(names.size() - 1);
}

void SoundBank::Clear() { Names().clear(); }

}  // namespace game
