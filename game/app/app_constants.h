// Constants of the game's image for the application layer: the start-up
// settings document and its names, the frame loop's step lengths, the front
// screen's layouts and the names main hands the platform.
#pragma once

#include <cstdint>

#include "game/engine/math/vec4.h"

namespace game {

// ---- Start-up settings ----
inline constexpr const char* kStartupDocumentName = "startup.txt";
// The eight value names of the document, in reading order.
inline constexpr const char* kSettingInputOption = "InputOption";
inline constexpr const char* kSettingStartMode = "StartMode";
inline constexpr const char* kSettingDocumentFlagA = "RendererFlagA";
inline constexpr const char* kSettingDocumentFlagB = "RendererFlagB";
inline constexpr const char* kSettingSoundLevelA = "SoundLevelA";
inline constexpr const char* kSettingSoundLevelB = "SoundLevelB";
inline constexpr const char* kSettingSoundLevelC = "SoundLevelC";
inline constexpr const char* kSettingExtraFlag = "ExtraFlag";
// Start-mode names by position; position 0 names no mode and selects the fall-back.
inline constexpr uint32_t kStartModeNameCount = 6;
inline constexpr const char* kStartModeNames[kStartModeNameCount] = {"none", "startup",  "frontend",
                                                                     "game", "pictures", "layer"};
// The game-flow controller: a start without a document goes straight into the game.
inline constexpr const char* kDefaultStartModeName = "game";
inline constexpr int32_t kFallbackModeKind = 2;
inline constexpr bool kDefaultInputOption = true;
inline constexpr bool kDefaultDocumentFlagA = true;
inline constexpr bool kDefaultDocumentFlagB = true;
inline constexpr float kDefaultSoundLevelB = 0.8f;

// main's defaults of the settings record.
inline constexpr int32_t kDefaultBackBufferWidth = 1280;
inline constexpr int32_t kDefaultBackBufferHeight = 720;
inline constexpr int32_t kDefaultRenderParameter = 32;

// ---- main ----
inline constexpr uint32_t kNotificationAreas = 0xEF;
// Besides 0, the handle value that is no listener.
inline constexpr uint32_t kInvalidListenerHandle = 0xFFFFFFFF;
inline constexpr uint16_t kTransportPort = 1000;
// Where leaving the title goes: the console's system menu.
inline constexpr const char* kLeaveImageName = "dash.xex";
// A pending sign-in change waits this long for a second one (milliseconds).
inline constexpr uint32_t kSigninDebounceMs = 1000;

// ---- Frame update ----
inline constexpr float kStepLength = 1.0f / 60.0f;
inline constexpr float kFixedFrameTime = 1.0f / 60.0f;
// Accumulator times this is the renderer's fraction of a step.
inline constexpr float kFractionFactor = 60.0f;
// A frame longer than this (a stall, a debugger stop) counts as this long, so
// one update runs at most kMaxFrameTime / kStepLength steps.
inline constexpr float kMaxFrameTime = 0.25f;
// Update results.
inline constexpr int32_t kUpdateContinue = 5;
inline constexpr int32_t kUpdateEndLoop = 3;
inline constexpr int32_t kUpdateEndLoopAlt = 2;

// ---- Application state ----
inline constexpr int32_t kAppStateRunning = 1;
// States that suspend input and pause the game.
inline constexpr int32_t kAppStateSuspended = 2;
inline constexpr int32_t kAppStateSuspendedAlt = 3;

// ---- Front screen ----
inline constexpr const char* kFrontLayoutName = "FrontScreen";
inline constexpr const char* kPulseLayoutAName = "SavingIndicatorA";
inline constexpr const char* kPulseLayoutBName = "SavingIndicatorB";
inline constexpr const char* kHintLayoutName = "FrontHints";
inline constexpr const char* kHintsDocumentName = "hints.txt";
inline constexpr const char* kHintsFrameKey = "Frame";
inline constexpr const char* kHintsListKey = "Hints";
inline constexpr const char* kHintsLayoutKey = "Layout";

// ---- The frame's border ----
// The four bars GameApp::Render draws around the render area: colour
// (red, green, blue, alpha), the outer coordinate O (x of the left ends, y of
// the top ends) and the reach R added to the render size for the right and
// bottom ends. With O below 0 and R above 0 they lie just outside the
// picture, where a zoomed-out frame shows them. Program flags override these.
inline constexpr Vec4 kFrameBorderColor{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr float kFrameBorderOuter = -256.0f;
inline constexpr float kFrameBorderReach = 256.0f;
// Their draw-list blend pair: source alpha, inverse source alpha.
inline constexpr uint32_t kFrameBorderBlendSource = 4;
inline constexpr uint32_t kFrameBorderBlendDestination = 5;

// ---- Modes ----
// A background build polls its mode's busy and cancel bytes this often.
inline constexpr uint32_t kBusyPollMs = 10;

}  // namespace game
