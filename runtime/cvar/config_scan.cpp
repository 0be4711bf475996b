#include "runtime/cvar/config_scan.h"

#include <algorithm>

#include "runtime/cvar/cvar_constants.h"

namespace kiv::cvar {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    ConfigScan Run() {
        while (!AtEnd() && !scan_.too_deep_line) {
            SkipBlanks(/*newlines=*/true);
            if (AtEnd()) break;
            if (Peek() == '#') {
                SkipComment();
                continue;
            }
            scan_.statement_lines.push_back(line_);
            if (Peek() == '[') {
                ScanHeader();
            } else {
                ScanKeyValue();
            }
            // Whatever else the line holds belongs to this statement (a comment, or text
            // the library refuses).
            while (!AtEnd() && Peek() != '\n') Advance();
        }
        return std::move(scan_);
    }

private:
    // A table in an inline table or array being scanned: the levels its current key adds.
    struct Frame {
        bool inline_table = false;
        uint32_t key_levels = 0;
    };

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool Follows(std::string_view word) const { return text_.substr(pos_).starts_with(word); }

    void Advance() {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_;  // columns count characters, not the bytes of one
        }
    }

    void SkipBlanks(bool newlines) {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ' ' || c == '\t' || c == '\r' || (newlines && c == '\n')) {
                Advance();
            } else {
                break;
            }
        }
    }

    void SkipComment() {
        while (!AtEnd() && Peek() != '\n') Advance();
    }

    // True when the nesting is still allowed; otherwise notes the place.
    bool Allow(uint32_t depth) {
        if (depth <= kMaxConfigNesting) return true;
        if (!scan_.too_deep_line) {
            scan_.too_deep_line = line_;
            scan_.too_deep_column = column_;
        }
        return false;
    }

    // Any of the four string forms; an unclosed one-line string ends at the line's end.
    void SkipString() {
        const char quote = Peek();
        const bool basic = quote == '"';
        const std::string_view triple = basic ? "\"\"\"" : "'''";
        if (Follows(triple)) {
            for (int i = 0; i < 3; ++i) Advance();
            while (!AtEnd()) {
                if (basic && Peek() == '\\') {
                    Advance();
                    if (!AtEnd()) Advance();
                } else if (Follows(triple)) {
                    for (int i = 0; i < 3; ++i) Advance();
                    // Up to two quotes right before the closing three belong to the text.
                    for (int i = 0; i < 2 && Peek() == quote; ++i) Advance();
                    return;
                } else {
                    Advance();
                }
            }
            return;
        }
        Advance();
        while (!AtEnd() && Peek() != '\n') {
            const char c = Peek();
            Advance();
            if (c == quote) return;
            if (basic && c == '\\' && !AtEnd() && Peek() != '\n') Advance();
        }
    }

    static bool EndsBareKey(char c) {
        constexpr std::string_view kEnders = " \t\r\n.=#\"'[]{},";
        return kEnders.find(c) != std::string_view::npos;
    }

    // A dotted key; returns its number of parts, each one level below `depth`.
    uint32_t ScanKey(uint32_t depth) {
        uint32_t parts = 0;
        while (!AtEnd()) {
            SkipBlanks(/*newlines=*/false);
            if (AtEnd()) break;
            const char c = Peek();
            if (c == '"' || c == '\'') {
                ++parts;
                if (!Allow(depth + parts)) return parts;
                SkipString();
            } else if (!EndsBareKey(c)) {
                ++parts;
                if (!Allow(depth + parts)) return parts;
                while (!AtEnd() && !EndsBareKey(Peek())) Advance();
            } else {
                break;
            }
            SkipBlanks(/*newlines=*/false);
            if (Peek() != '.') break;
            Advance();
        }
        return parts;
    }

    void ScanHeader() {
        Advance();
        uint32_t levels = 0;
        if (Peek() == '[') {
            Advance();
            levels = 1;  // an array of tables adds the array
        }
        header_levels_ = levels + ScanKey(levels);
    }

    void ScanKeyValue() {
        const uint32_t depth = header_levels_ + ScanKey(header_levels_);
        if (scan_.too_deep_line) return;
        SkipBlanks(/*newlines=*/false);
        if (Peek() != '=') return;
        Advance();
        ScanValue(depth);
    }

    // The key of an inline table's next entry and its '='.
    void ScanInlineKey(std::vector<Frame>& frames, uint32_t& depth) {
        SkipBlanks(/*newlines=*/true);
        if (Peek() == '}') return;
        frames.back().key_levels = ScanKey(depth);
        depth += frames.back().key_levels;
        SkipBlanks(/*newlines=*/false);
        if (Peek() == '=') Advance();
    }

    void ScanValue(uint32_t depth) {
        std::vector<Frame> frames;
        while (!AtEnd() && !scan_.too_deep_line) {
            const char c = Peek();
            if (frames.empty() && c == '\n') return;
            switch (c) {
                case '#':
                    SkipComment();
                    break;
                case '"':
                case '\'':
                    SkipString();
                    break;
                case '[':
                case '{':
                    if (!Allow(depth + 1)) return;
                    Advance();
                    frames.push_back(Frame{c == '{', 0});
                    ++depth;
                    if (c == '{') ScanInlineKey(frames, depth);
                    break;
                case ',':
                    Advance();
                    if (!frames.empty() && frames.back().inline_table) {
                        depth -= frames.back().key_levels;
                        frames.back().key_levels = 0;
                        ScanInlineKey(frames, depth);
                    }
                    break;
                case ']':
                case '}':
                    Advance();
                    if (frames.empty()) return;
                    depth -= 1 + frames.back().key_levels;
                    frames.pop_back();
                    if (frames.empty()) return;
                    break;
                default:
                    Advance();
                    break;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    uint32_t line_ = 1;
    uint32_t column_ = 1;
    uint32_t header_levels_ = 0;  // levels of the table the last header opened
    ConfigScan scan_;
};

}  // namespace

ConfigScan ScanConfigText(std::string_view text) { return Scanner(text).Run(); }

uint32_t StatementStartLine(const ConfigScan& scan, uint32_t line) {
    auto after = std::upper_bound(scan.statement_lines.begin(), scan.statement_lines.end(), line);
    return after == scan.statement_lines.begin() ? 1 : *(after - 1);
}

}  // namespace kiv::cvar
