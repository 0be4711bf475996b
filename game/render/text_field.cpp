// TextField: font binding and the text operations. Drawing is in
// text_field_draw.cpp.
#include "game/render/text_field.h"

#include <algorithm>
#include <cstring>

#include "game/engine/text/string_table.h"
#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "game/render/image_manager.h"
#include "game/render/renderer.h"
#include "game/render/text_convert.h"
#include "game/render/text_wrap.h"

namespace game {

namespace {

constexpr char16_t kLineFeed = u'\n';

// The string table keeps one UTF-16 unit per wchar_t.
std::u16string FromTableText(const std::wstring& wide) {
    std::u16string out(wide.size(), u'\0');
    std::transform(wide.begin(), wide.end(), out.begin(),
                   [](wchar_t unit) { return static_cast<char16_t>(unit); });
    return out;
}

// The extra characters a run covers beyond the one unit it counts as.
uint64_t Extra(const TextRun& run) { return run.Length() - 1; }

}  // namespace

TextField::TextField(Renderer* renderer, ImageManager* manager)
    : DisplayObject(renderer), manager(manager) {}

TextField::~TextField() {
    if (manager != nullptr) manager->Remove(this);
    Unload();
}

bool TextField::Load(const char* fontName) {
    Unload();
    FontManager* fonts = renderer != nullptr ? renderer->fontManager : nullptr;
    fontId = fonts != nullptr && fontName != nullptr ? fonts->Acquire(fontName, false) : -1;
    loaded = fontId != -1;
    return loaded;
}

void TextField::Unload() {
    if (fontId != -1 && renderer != nullptr && renderer->fontManager != nullptr) {
        renderer->fontManager->Release(fontId);
    }
    fontId = -1;
    loaded = false;
}

const Font* TextField::font() const {
    if (fontId == -1 || renderer == nullptr || renderer->fontManager == nullptr) return nullptr;
    return static_cast<const Font*>(renderer->fontManager->Get(fontId));
}

void TextField::SetText(const char* newText, bool localize) {
    const char* bytes = newText != nullptr ? newText : "";
    const StringTable* table = localize ? StringTable::Get() : nullptr;
    if (table != nullptr) {
        std::wstring wide;
        sourceText = FromTableText(table->GetWide(wide, bytes));
    } else {
        // Without a table a key reads as itself, as a missing one does.
        WideStringAssignMultiByte(bytes, static_cast<uint32_t>(std::strlen(bytes)), sourceText);
    }
    text = sourceText;
    ApplyText();
}

void TextField::SetTextW(const char16_t* newText) {
    sourceText = newText != nullptr ? newText : u"";
    text = sourceText;
    ApplyText();
}

void TextField::Wrap() {
    WrapTextInPlace(text, static_cast<uint32_t>(maxLineChars), static_cast<uint32_t>(maxLines),
                    false, displayRuns);
}

void TextField::ApplyText() {
    sourceRuns.clear();
    ParseInlineTags(sourceText, sourceRuns);
    displayRuns = sourceRuns;
    Wrap();
    Invalidate();
}

void TextField::SetVisibleRange(uint32_t first, int32_t count) {
    text.clear();
    displayRuns.clear();
    // Units to positions: every run before the bound widens it, and the
    // bound moves as it widens, so adjacent runs are all passed.
    uint64_t start = first;
    auto run = sourceRuns.begin();
    for (; run != sourceRuns.end() && run->first < start; ++run) start += Extra(run->second);
    // A start past the end would read outside the source text.
    if (start > sourceText.size()) {
        Invalidate();
        return;
    }
    auto end = sourceRuns.end();
    uint64_t length = sourceText.size() - start;
    if (count >= 0) {
        uint64_t units = static_cast<uint64_t>(count);
        end = run;
        for (; end != sourceRuns.end() && end->first < start + units; ++end) {
            units += Extra(end->second);
        }
        length = std::min(length, units);
    }
    for (; run != end; ++run) {
        displayRuns[static_cast<uint32_t>(run->first - start)] = run->second;
    }
    text.assign(sourceText, static_cast<size_t>(start), static_cast<size_t>(length));
    Wrap();
    Invalidate();
}

void TextField::AppendText(const char16_t* more, bool dropTrailingNewline) {
    if (dropTrailingNewline && !text.empty() && text.back() == kLineFeed) text.pop_back();
    if (more != nullptr) text += more;
    Invalidate();
}

uint32_t TextField::MapCharIndex(uint32_t index) const {
    uint64_t position = index;
    for (auto run = sourceRuns.begin(); run != sourceRuns.end() && run->first < index; ++run) {
        position += Extra(run->second);
    }
    return static_cast<uint32_t>(position);
}

}  // namespace game
