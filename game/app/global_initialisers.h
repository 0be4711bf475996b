// The game's global initialisers: the start-up values of the modules' derived
// globals, the static GameApp object and the saved step pad records, set up
// once on the game's main thread before main, in the modules' order.
//
// Until each owning module exists, its globals live here; the module takes
// them over with their definitions.
#pragma once

#include <array>
#include <cstdint>

#include "game/app/global_shapes.h"
#include "game/engine/input/input_constants.h"
#include "game/engine/input/pad_record.h"

namespace game {

// Sound system.
extern Transform kSoundIdentityTransform;
extern float kFalloffOffset;
extern float kFalloffFadeSlope;
extern float kFalloffFadeGain;
// Display resources; effect emitter modules A and B.
extern Transform kDisplayIdentityTransform;
extern Transform kEffectIdentityTransformA;
extern Transform kEffectIdentityTransformB;
// Network transport.
extern uint32_t gNetLastServiceTime;
// Game application: the previous step's records in online play.
extern std::array<PadRecord, kPadCount> savedStepPads;
extern std::array<PadRecord, kPadCount> savedMemberPads;
// Menus and screens.
extern float kMenuPhasePeriod;
// Developer menu and player slots; object classes I and II.
extern Vec3 kScreenConvertAxisDevMenu;
extern Vec3 kScreenConvertAxisObjectsA;
extern Vec3 kScreenConvertAxisObjectsB;
extern std::array<Vec4, 4> kPlayerColours;
// Entity services.
extern Vec2 kFallbackPoint;
// Object classes I.
extern float kProximityRadiusSq;

// Runs every initialiser in order. The GameApp object is (re)built, and its
// exit routine goes on the game's own exit list.
void RunGlobalInitialisers();

// The game's exit list: routines run in reverse order of registration, only
// when main returns (not when the title is left, and never at process exit,
// when the game heap is long gone).
using ExitRoutine = void (*)();
void RegisterExitRoutine(ExitRoutine routine);
void RunExitRoutines();

}  // namespace game
