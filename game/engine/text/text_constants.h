// Constants of the game's data for the string table: where the string files
// of each language are and what they are called.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/input/language.h"

namespace game {

// A string file's name is the prefix, the language's folder and one of the
// file names, in that order.
inline constexpr const char* kStringFilePrefix = "text/";

// Folders by game language number (kGameLanguage*); number 6 has a folder of
// its own, though no console setting chooses it.
inline constexpr std::array<const char*, 7> kStringLanguageFolders = {
    "japanese/", "english/", "german/", "french/", "spanish/", "italian/", "other/",
};
// Any number past the table (or below it) reads this language's folder.
inline constexpr uint32_t kStringFallbackLanguage = kGameLanguageEnglish;

// Every language's six files, loaded in this order: a key in a later file
// replaces the text of an earlier one.
inline constexpr std::array<const char*, 6> kStringFileNames = {
    "menus.txt", "messages.txt", "levels.txt", "hud.txt", "online.txt", "help.txt",
};

}  // namespace game
