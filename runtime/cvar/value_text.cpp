#include "runtime/cvar/value_text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>

#include "runtime/cvar/cvar_constants.h"

namespace kiv::cvar {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

// Whole-text integer parse; from_chars rejects blanks and a leading '+' on its own.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<bool> ParseBoolText(std::string_view text) {
    for (std::string_view word : {"true", "1", "yes"}) {
        if (EqualsIgnoringCase(text, word)) return true;
    }
    for (std::string_view word : {"false", "0", "no"}) {
        if (EqualsIgnoringCase(text, word)) return false;
    }
    return std::nullopt;
}

std::optional<int32_t> ParseInt32Text(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<uint32_t> ParseUint32Text(std::string_view text) {
    // from_chars would read "-0" as a valid unsigned zero; a sign has no place here.
    if (!text.empty() && text.front() == '-') return std::nullopt;
    return ParseWhole<uint32_t>(text);
}

std::optional<double> ParseDoubleText(std::string_view text) {
    auto value = ParseWhole<double>(text);
    // "nan" and "inf" parse, but no flag means them.
    if (value && (*value != *value || *value == std::numeric_limits<double>::infinity() ||
                  *value == -std::numeric_limits<double>::infinity())) {
        return std::nullopt;
    }
    return value;
}

std::string FormatDoubleText(double value) {
    std::array<char, 32> buffer{};
    auto [ptr, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error;  // 32 characters hold every shortest double
    return std::string(buffer.data(), ptr);
}

std::string ShortenForReport(std::string_view text, std::size_t max_chars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == max_chars) return std::string(text.substr(0, i)) + "...";
        ++chars;
    }
    return std::string(text);
}

std::string QuoteForReport(std::string_view text) {
    return "'" + ShortenForReport(text, kMaxQuotedChars) + "'";
}

}  // namespace kiv::cvar
