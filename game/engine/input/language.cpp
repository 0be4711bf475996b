#include "game/engine/input/language.h"

#include "platform/xapi/locale/locale_api.h"
#include "platform/xapi/locale/locale_constants.h"

namespace game {

uint32_t GameLanguageFromConsole(uint32_t consoleLanguage) {
    switch (consoleLanguage) {
        case xapi::kLanguageEnglish:
            return kGameLanguageEnglish;
        case xapi::kLanguageJapanese:
            return kGameLanguageJapanese;
        case xapi::kLanguageGerman:
            return kGameLanguageGerman;
        case xapi::kLanguageFrench:
            return kGameLanguageFrench;
        case xapi::kLanguageSpanish:
            return kGameLanguageSpanish;
        case xapi::kLanguageItalian:
            return kGameLanguageItalian;
        default:
            return kGameLanguageEnglish;
    }
}

uint32_t GetGameLanguage() { return GameLanguageFromConsole(xapi::XGetLanguage()); }

}  // namespace game
