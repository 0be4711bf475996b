// Language numbers, game regions and code pages of the console.
#pragma once

#include <array>
#include <cstdint>

namespace xapi {

inline constexpr uint32_t kLanguageEnglish = 1;
inline constexpr uint32_t kLanguageJapanese = 2;
inline constexpr uint32_t kLanguageGerman = 3;
inline constexpr uint32_t kLanguageFrench = 4;
inline constexpr uint32_t kLanguageSpanish = 5;
inline constexpr uint32_t kLanguageItalian = 6;
inline constexpr uint32_t kLanguageFirst = 1;
inline constexpr uint32_t kLanguageLast = 12;

inline constexpr uint32_t kGameRegionNorthAmerica = 0x00FF;
inline constexpr uint32_t kGameRegionJapan = 0x0101;
inline constexpr uint32_t kGameRegionEurope = 0x02FE;

inline constexpr uint32_t kCodePageDefault = 0;
inline constexpr char kDefaultReplacementChar = '?';

// The default code page (Windows-1252): bytes below 0x80 and from 0xA0 on are
// the UTF-16 unit of the same value; 0x80..0x9F are this table. Its five
// unassigned bytes keep their own value, so every byte round-trips.
inline constexpr uint8_t kCodePageTableFirst = 0x80;
inline constexpr uint8_t kCodePageTableEnd = 0xA0;
inline constexpr std::array<char16_t, kCodePageTableEnd - kCodePageTableFirst> kCodePageTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace xapi
