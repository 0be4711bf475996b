// Conversions between flag values and their text, shared by the typed flags and the
// configuration file. Parsers take the whole text: no blanks, no trailing characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv::cvar {

// true/false, 1/0, yes/no in any capitalisation.
std::optional<bool> ParseBoolText(std::string_view text);
// Decimal, with an optional leading '-' for the signed types; out of range is an error.
std::optional<int32_t> ParseInt32Text(std::string_view text);
std::optional<uint32_t> ParseUint32Text(std::string_view text);
std::optional<double> ParseDoubleText(std::string_view text);

// Shortest text that reads back as the same double.
std::string FormatDoubleText(double value);

// The text for a report line: at most `max_chars` characters (UTF-8 sequences are kept
// whole), followed by "..." when cut.
std::string ShortenForReport(std::string_view text, std::size_t max_chars);
// A value or key in a report: in single quotes, cut after kMaxQuotedChars characters.
std::string QuoteForReport(std::string_view text);

}  // namespace kiv::cvar
