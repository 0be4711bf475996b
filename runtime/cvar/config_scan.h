// A quick pass over TOML text that the TOML library's parse is not trusted with alone.
// toml++ recurses once per level of nesting (dotted keys, table headers, arrays, inline
// tables) and has no limit, so a few kilobytes of brackets overflow the stack: the scan
// finds the first place nested deeper than kMaxConfigNesting before the text reaches the
// library. It also notes the line on which each top-level statement (a header or a
// key/value pair) begins, so that after a fault the text before the faulty statement can
// be parsed once. The scan mirrors TOML's strings and comments; it does not validate.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kiv::cvar {

struct ConfigScan {
    std::vector<uint32_t> statement_lines;  // 1-based, ascending
    // Where the nesting first exceeds the limit (1-based line and column).
    std::optional<uint32_t> too_deep_line;
    uint32_t too_deep_column = 0;
};

ConfigScan ScanConfigText(std::string_view text);

// The line on which the statement holding `line` begins (1 when none begins earlier).
uint32_t StatementStartLine(const ConfigScan& scan, uint32_t line);

}  // namespace kiv::cvar
