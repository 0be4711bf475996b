// The game's language number, chosen from the console's language setting.
// It picks the folder of the string files and the language-dependent choices
// of the menus and the start-up code.
#pragma once

#include <cstdint>

namespace game {

// Game language numbers.
inline constexpr uint32_t kGameLanguageJapanese = 0;
inline constexpr uint32_t kGameLanguageEnglish = 1;
inline constexpr uint32_t kGameLanguageGerman = 2;
inline constexpr uint32_t kGameLanguageFrench = 3;
inline constexpr uint32_t kGameLanguageSpanish = 4;
inline constexpr uint32_t kGameLanguageItalian = 5;

// The console's languages 1..6 map to the game's; any other is English.
uint32_t GameLanguageFromConsole(uint32_t consoleLanguage);
// The game language of the console's current setting.
uint32_t GetGameLanguage();

}  // namespace game
