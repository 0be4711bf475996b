// Line wrapping of display text by a width counted in characters; an inline
// tag counts as one. Each break replaces one character (a blank, a line feed
// or an at sign, or the character at a forced cut inside a word) with
// kNewlineString, and the last line is followed by it too, so character
// positions before the end keep their index: tags found on the source stay
// valid for the result unless a forced cut falls inside one.
#pragma once

#include <cstdint>
#include <string>

#include "game/render/text_run.h"

namespace game {

// Appends the wrapped source to out. With parseTags the source's tags are
// added to tags first. A width of kWrapOffWidth turns wrapping off (false,
// out unchanged); a width of 0 counts as 1. A line limit of 0 is no limit;
// otherwise the walk stops, dropping the rest, at the end of a line once out
// holds (lineLimit - 1) widths of characters. False only when wrapping is off.
bool WrapText(const std::u16string& source, std::u16string& out, uint32_t width, uint32_t lineLimit,
              bool parseTags, TextRunMap& tags);
// Replaces text with its wrapped form when WrapText wraps it.
void WrapTextInPlace(std::u16string& text, uint32_t width, uint32_t lineLimit, bool parseTags,
                     TextRunMap& tags);

}  // namespace game
