// Inline tags: a run of text (opening delimiter, icon name, closing
// delimiter) that is shown as one icon. A TextRunMap keys each run by the
// index of its first character; the layout, measuring and wrapping take one
// built from the same string. ParseInlineTags is the scanner that builds it.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace game {

struct TextRun {
    uint32_t nameLength = 0;
    uint32_t openLength = 0;
    uint32_t closeLength = 0;

    // Characters the run covers, from its key; 64 bits, as the three come
    // from outside the string.
    uint64_t Length() const { return uint64_t{nameLength} + openLength + closeLength; }
};

using TextRunMap = std::map<uint32_t, TextRun>;

// The run at key when it can be read as one: it must lie within the count
// characters of its string and span at least two of them (the measure steps
// from its first to its last character). Any other run is read as plain
// characters; null when there is none.
const TextRun* FindTextRun(const TextRunMap& runs, uint32_t key, uint32_t count);

// The tag that starts rest, else {0, 0, 0}. The name runs up to the first
// character equal to the closing delimiter's first one; a closing delimiter
// cut short by the end of rest still counts, as far as it goes.
void ParseInlineTag(TextRun& out, std::u16string_view rest);
// Sets the entry of every position where a tag with a non-empty name starts;
// does not empty the map first.
void ParseInlineTags(std::u16string_view text, TextRunMap& runs);

}  // namespace game
