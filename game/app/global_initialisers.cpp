#include "game/app/global_initialisers.h"

#include <optional>
#include <vector>

#include "game/app/game_app.h"
#include "game/app/game_main.h"
#include "game/app/initialiser_constants.h"
#include "game/engine/core/clock.h"

namespace game {

Transform kSoundIdentityTransform{};
float kFalloffOffset = 0.0f;
float kFalloffFadeSlope = 0.0f;
float kFalloffFadeGain = 0.0f;
Transform kDisplayIdentityTransform{};
Transform kEffectIdentityTransformA{};
Transform kEffectIdentityTransformB{};
uint32_t gNetLastServiceTime = 0;
std::array<PadRecord, kPadCount> savedStepPads{};
std::array<PadRecord, kPadCount> savedMemberPads{};
float kMenuPhasePeriod = 0.0f;
Vec3 kScreenConvertAxisDevMenu{};
Vec3 kScreenConvertAxisObjectsA{};
Vec3 kScreenConvertAxisObjectsB{};
std::array<Vec4, 4> kPlayerColours{};
Vec2 kFallbackPoint{};
float kProximityRadiusSq = 0.0f;

namespace {

std::optional<GameApp> g_game_app;
// Ordinary memory, not game memory: the initialisers fill it before the game
// heap exists, and it is run after the heap is gone.
std::vector<ExitRoutine> g_exit_routines;

void DestroyGameApp() { g_game_app.reset(); }

Transform IdentityTransform(const Vec3& zero, const Quaternion& rotation, const Vec3& scale) {
    return Transform{zero, rotation, scale};
}

Vec3 Negated(const Vec3& v) { return Vec3{-v.x, -v.y, -v.z}; }

// What the previous step left: sticks, buttons and flags cleared; floats 2
// and 3 are not the initialiser's.
void ClearSavedPad(PadRecord& pad) {
    pad.leftAngle = 0.0f;
    pad.leftMagnitude = 0.0f;
    pad.buttons = 0;
    pad.previousButtons = 0;
    pad.connected = 0;
    pad.wasConnected = 0;
    pad.directionUp = 0;
    pad.directionDown = 0;
    pad.directionLeft = 0;
    pad.directionRight = 0;
}

}  // namespace

GameApp* TheGameApp() { return g_game_app ? &*g_game_app : nullptr; }

void RunGlobalInitialisers() {
    // 1: the application object; a start after a title left without main
    // returning finds the old one already shut down.
    g_game_app.emplace();
    RegisterExitRoutine(DestroyGameApp);
    // 2-5: the sound system. 4 and 5 read the offset that 3 computes.
    kSoundIdentityTransform = IdentityTransform(kZeroVector, kIdentityRotation, kUnitScale);
    kFalloffOffset = 1.0f - kFalloffStart;
    const float fade_sum = kFalloffOffset + kFalloffFadeStart;
    const float fade_span = kFalloffEnd - kFalloffFadeStart;
    const float fade_product = fade_sum * fade_span;
    kFalloffFadeSlope = kFalloffFadeNumerator / fade_product;
    kFalloffFadeGain = 1.0f / (kFalloffFadeStart + kFalloffOffset);
    // 6-8: display resources, effect emitters A and B.
    kDisplayIdentityTransform = IdentityTransform(kZeroVector, kIdentityRotation, kUnitScale);
    kEffectIdentityTransformA = IdentityTransform(kZeroVector, kIdentityRotation, kUnitScale);
    kEffectIdentityTransformB = IdentityTransform(kZeroVector, kIdentityRotation, kUnitScale);
    // 9 (the effect element prototype) comes with the effects; 10 (the
    // random seed) is main's, once the millisecond clock runs.
    // 11: the transport's time stamp.
    gNetLastServiceTime = Clock::NowMilliseconds();
    // 12: the saved step records, savedStepPads first.
    for (PadRecord& pad : savedStepPads) ClearSavedPad(pad);
    for (PadRecord& pad : savedMemberPads) ClearSavedPad(pad);
    // 13-19.
    kMenuPhasePeriod = kMenuPhaseBase * kMenuPhaseScale;
    kScreenConvertAxisDevMenu = Negated(kConvertAxisSourceDevMenu);
    kPlayerColours = {kSlotColourD, kSlotColourA, kSlotColourC, kSlotColourB};
    kFallbackPoint = kOriginPoint;
    kProximityRadiusSq = kProximityRadius * kProximityRadius;
    kScreenConvertAxisObjectsA = Negated(kConvertAxisSourceObjectsA);
    kScreenConvertAxisObjectsB = Negated(kConvertAxisSourceObjectsB);
}

void RegisterExitRoutine(ExitRoutine routine) { g_exit_routines.push_back(routine); }

void RunExitRoutines() {
    while (!g_exit_routines.empty()) {
        const ExitRoutine routine = g_exit_routines.back();
        g_exit_routines.pop_back();
        routine();
    }
}

}  // namespace game
