#include "platform/xapi/locale/locale_api.h"

#include "platform/xapi/locale/locale_constants.h"
#include "runtime/cvar/flag_macros.h"

KIV_DEFINE_uint32(console_language, xapi::kLanguageEnglish,
                  "The console's language: 1 English, 2 Japanese, 3 German, 4 French, 5 Spanish, "
                  "6 Italian, 7 Korean (0: by game region)",
                  "Console");
KIV_DEFINE_uint32(game_region, xapi::kGameRegionNorthAmerica,
                  "The console's game region code (255 North America, 257 Japan, 766 Europe)",
                  "Console");

namespace xapi {

uint32_t XGetLanguage() {
    const uint32_t language = FLAGS_console_language;
    if (language >= kLanguageFirst && language <= kLanguageLast) {
        return language;
    }
    return XGetGameRegion() == kGameRegionJapan ? kLanguageJapanese : kLanguageEnglish;
}

uint32_t XGetGameRegion() { return FLAGS_game_region; }

}  // namespace xapi
