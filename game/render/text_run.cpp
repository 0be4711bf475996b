#include "game/render/text_run.h"

#include "game/render/render_constants.h"

namespace game {

const TextRun* FindTextRun(const TextRunMap& runs, uint32_t key, uint32_t count) {
    const auto found = runs.find(key);
    if (found == runs.end()) return nullptr;
    const uint64_t length = found->second.Length();
    return length >= 2 && key + length <= count ? &found->second : nullptr;
}

void ParseInlineTag(TextRun& out, std::u16string_view rest) {
    out = TextRun{};
    const std::u16string_view open = kTagOpen;
    const std::u16string_view close = kTagClose;
    if (open.empty() || close.empty() || rest.size() <= open.size() + close.size()) return;
    if (!rest.starts_with(open)) return;
    const size_t end = rest.find(close.front(), open.size());
    if (end == std::u16string_view::npos) return;
    for (size_t k = 0; k < close.size() && end + k < rest.size(); ++k) {
        if (rest[end + k] != close[k]) return;
    }
    out = TextRun{static_cast<uint32_t>(end - open.size()), static_cast<uint32_t>(open.size()),
                  static_cast<uint32_t>(close.size())};
}

void ParseInlineTags(std::u16string_view text, TextRunMap& runs) {
    TextRun run;
    for (size_t p = 0; p < text.size(); ++p) {
        ParseInlineTag(run, text.substr(p));
        if (run.nameLength != 0) runs[static_cast<uint32_t>(p)] = run;
    }
}

}  // namespace game
