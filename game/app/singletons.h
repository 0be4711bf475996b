// The engine's singletons, created in one place and destroyed in one place:
// game heap, engine-running flag, debug log, Allocator, FileSystem, script
// host, debug trees, the game data group and three counter cells. Each step
// of the creation runs only while every earlier one succeeded; destruction
// runs in reverse and skips what does not exist, so it may run at any point
// (and twice).
#pragma once

#include <cstdint>

namespace game {

bool CreateSingletons();
void DestroySingletons();

// The game module's stage: an empty step, then the game data group.
bool CreateGameModule();
void DestroyGameModule();

// The session hold count, the open panel count and the open popup count.
bool CreateGameCounters();
void DestroyGameCounters();
int32_t* SessionHoldCount();

// The two start-ups that run in steps: CreateSingletons and GameApp::Init.
enum class StartupStage { kSingletons, kAppInit };
// For tests: called before each step of a start-up with the step's number
// from 0; returning true fails that step (it does not run) as if it had
// failed on its own. No hook (the default) changes nothing.
using StartupStepHook = bool (*)(StartupStage stage, uint32_t step);
void SetStartupStepHook(StartupStepHook hook);
// Whether the hook fails this step.
bool StartupStepFails(StartupStage stage, uint32_t step);

}  // namespace game
