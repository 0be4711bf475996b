// StartupSettings: the record main fills with its defaults, completes from the
// start-up settings document and the console's region and language, and hands
// to GameApp::Init and the creators it calls.
#pragma once

#include <cstdint>

namespace game {

struct StartupSettings {
    uint8_t platformMarkA = 0;
    uint8_t rendererOption = 0;
    uint8_t documentFlagA = 0;
    uint8_t documentFlagB = 0;
    uint8_t platformMarkB = 0;
    int32_t backBufferWidth = 0;
    int32_t backBufferHeight = 0;
    int32_t renderParameter = 0;
    // The sound settings run from here to soundLevelC.
    int32_t soundMode = 0;
    float soundLevelA = 0.0f;
    float soundLevelB = 0.0f;
    float soundLevelC = 0.0f;
    int32_t regionClass = 0;
    int32_t language = 0;
    int32_t startModeKind = 0;
    uint8_t inputOption = 0;
    uint8_t extraFlag = 0;
};

// main's defaults (inputOption is left as it is: the document step always writes it).
void WriteStartupDefaults(StartupSettings& settings);
// Overlays the document's values (or their defaults), then the platform step.
void ReadStartupSettings(StartupSettings& settings);
// 1 to 5 for the table's names at positions 1 to 5; 2 for position 0, an
// unknown name or null.
int32_t ModeKindFromName(const char* name);
void ApplyPlatformSettings(StartupSettings& settings);

}  // namespace game
