#include "game/render/text_wrap.h"

#include <algorithm>
#include <optional>

#include "game/render/render_constants.h"

namespace game {

namespace {

bool IsOneOf(char16_t ch, const auto& set) {
    return std::find(set.begin(), set.end(), ch) != set.end();
}

}  // namespace

bool WrapText(const std::u16string& source, std::u16string& out, uint32_t width, uint32_t lineLimit,
              bool parseTags, TextRunMap& tags) {
    if (parseTags) ParseInlineTags(source, tags);
    if (width == kWrapOffWidth) return false;
    if (source.empty()) return true;
    // The line-limit test divides by the width.
    width = std::max(width, 1u);
    const uint32_t length = static_cast<uint32_t>(source.size());

    uint32_t lineStart = 0;
    uint32_t lineCount = 0;
    uint32_t lastLooked = 0;
    std::optional<uint32_t> breakAt;
    uint32_t pos = 0;
    // Ends the current line at breakAt (or a forced cut); false when the
    // line limit stops the walk.
    const auto endLine = [&]() {
        if (static_cast<uint32_t>(out.size()) / width >= lineLimit - 1) return false;
        const uint32_t at = breakAt.value_or(lastLooked);
        out.append(source, lineStart, at - lineStart);
        out += kNewlineString;
        lineStart = at + 1;
        lineCount = 0;
        breakAt.reset();
        return true;
    };
    while (pos < length) {
        if (lineCount > width) {
            if (!endLine()) return true;
            pos = lineStart;
            continue;
        }
        const char16_t ch = source[pos];
        // A tag is looked at as its first character, and the walk goes on
        // after its last.
        if (const TextRun* tag = FindTextRun(tags, pos, length)) {
            pos += static_cast<uint32_t>(tag->Length()) - 1;
        }
        lastLooked = pos;
        const bool isBreak = IsOneOf(ch, kWrapBreakChars);
        if (pos == length - 1) {
            breakAt = length;
            if (!endLine()) return true;
        } else if (isBreak) {
            breakAt = pos;
            if (IsOneOf(ch, kWrapLineBreakChars) && !endLine()) return true;
        }
        ++lineCount;
        ++pos;
    }
    return true;
}

void WrapTextInPlace(std::u16string& text, uint32_t width, uint32_t lineLimit, bool parseTags,
                     TextRunMap& tags) {
    std::u16string wrapped;
    if (WrapText(text, wrapped, width, lineLimit, parseTags, tags)) text = std::move(wrapped);
}

}  // namespace game
