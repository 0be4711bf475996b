#include "game/app/startup_settings.h"

#include <cstring>

#include "game/app/app_constants.h"
#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/engine/input/language.h"
#include "game/online/game_region.h"

namespace game {

void WriteStartupDefaults(StartupSettings& settings) {
    settings.platformMarkA = 0;
    settings.rendererOption = 0;
    settings.documentFlagA = 1;
    settings.documentFlagB = 1;
    settings.platformMarkB = 0;
    settings.backBufferWidth = kDefaultBackBufferWidth;
    settings.backBufferHeight = kDefaultBackBufferHeight;
    settings.renderParameter = kDefaultRenderParameter;
    settings.soundMode = 1;
    settings.soundLevelA = 1.0f;
    settings.soundLevelB = kDefaultSoundLevelB;
    settings.soundLevelC = 1.0f;
    settings.regionClass = 1;
    settings.language = 1;
    settings.startModeKind = 0;
    settings.extraFlag = 0;
}

void ReadStartupSettings(StartupSettings& settings) {
    DataNodeRef handle;
    LoadDataTree(handle, kStartupDocumentName, -1);
    const DataNode* node = handle.node();
    const auto get_bool = [node](const char* name, bool fallback) -> uint8_t {
        return (node != nullptr ? node->GetBool(name, fallback) : fallback) ? 1 : 0;
    };
    const auto get_float = [node](const char* name, float fallback) {
        return node != nullptr ? node->GetFloat(name, fallback) : fallback;
    };
    settings.inputOption = get_bool(kSettingInputOption, kDefaultInputOption);
    const char* mode_name = node != nullptr
                                ? node->GetString(kSettingStartMode, kDefaultStartModeName)
                                : kDefaultStartModeName;
    settings.startModeKind = ModeKindFromName(mode_name);
    settings.documentFlagA = get_bool(kSettingDocumentFlagA, kDefaultDocumentFlagA);
    settings.documentFlagB = get_bool(kSettingDocumentFlagB, kDefaultDocumentFlagB);
    settings.soundLevelA = get_float(kSettingSoundLevelA, 1.0f);
    settings.soundLevelB = get_float(kSettingSoundLevelB, kDefaultSoundLevelB);
    settings.soundLevelC = get_float(kSettingSoundLevelC, 1.0f);
    settings.extraFlag = get_bool(kSettingExtraFlag, false);
    ApplyPlatformSettings(settings);
}

int32_t ModeKindFromName(const char* name) {
    if (name == nullptr) return kFallbackModeKind;
    for (uint32_t position = 0; position < kStartModeNameCount; ++position) {
        if (std::strcmp(name, kStartModeNames[position]) == 0) {
            return position == 0 ? kFallbackModeKind : static_cast<int32_t>(position);
        }
    }
    return kFallbackModeKind;
}

void ApplyPlatformSettings(StartupSettings& settings) {
    settings.rendererOption = 0;
    settings.platformMarkA = 1;
    settings.platformMarkB = 0;
    settings.regionClass = GetGameRegionClass();
    settings.language = static_cast<int32_t>(GetGameLanguage());
    settings.soundMode = 1;
}

}  // namespace game
