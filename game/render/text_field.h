// TextField: a display object that shows display text in one of the
// renderer's fonts, with inline icons named by tags and wrapping by a width
// counted in characters. Only the renderer's text-field manager makes text
// fields (TextFieldManager::CreateTextField): the caller holds the one
// reference it gets, and the field leaves the manager's list when its last
// reference goes.
//
// It keeps two texts: sourceText, as the game set it, and text, the part of
// it that is shown, wrapped, or with text appended. Each has its own run map
// (sourceRuns, displayRuns), and the pair text/displayRuns always describes
// the same string. A tag counts as one visible unit wherever characters are
// counted (SetVisibleRange, MapCharIndex).
//
// Once per frame its owner calls DrawVariantB, which culls the field and
// queues it; the render queue then draws it through its Renderable part
// (Render), which lays the text out again around the field's position.
// Text fields must go before the renderer does. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/core/ref_counted.h"
#include "game/engine/math/vec2.h"
#include "game/render/display_object.h"
#include "game/render/render_constants.h"
#include "game/render/renderable.h"
#include "game/render/text_layout.h"
#include "game/render/text_run.h"

namespace game {

class Font;
class ImageManager;

class TextField : public DisplayObject, public RefCounted {
public:
    TextField(Renderer* renderer, ImageManager* manager);
    // Leaves the manager's list, then gives the font back.
    ~TextField() override;

    // Gives back the font held, then takes the named one from the renderer's
    // font table; true when it loaded.
    bool Load(const char* fontName);
    void Unload();

    // The source text from 8-bit text (byte by byte) or, with localize, the
    // current string table's text for the key (the key itself when the
    // table lacks it); then shown whole. Null sets an empty text.
    void SetText(const char* text, bool localize);
    // The source text from display text, shown whole. Null sets an empty text.
    void SetTextW(const char16_t* text);
    // Finds the source text's tags again, then wraps the shown text with
    // them; changes neither source.
    void ApplyText();
    // Shows count visible units of the source text from unit first (count
    // negative: up to the end), wrapped, with the tags starting inside.
    // A start past the end shows nothing.
    void SetVisibleRange(uint32_t first, int32_t count);
    // Appends to the shown text, neither wrapped nor searched for tags; with
    // dropTrailingNewline a line feed ending the shown text goes first.
    void AppendText(const char16_t* more, bool dropTrailingNewline);
    // The text position of visible unit index: index plus the extra length
    // of every source tag starting below index. Unlike SetVisibleRange, the
    // bound does not move with the result.
    uint32_t MapCharIndex(uint32_t index) const;

    // The world transform, then the text extent and the bounds from the
    // measured shown text and the alignment; without a font both keep their
    // values.
    void ComputeWorldTransform() override;
    // Queues the field on the renderer's render queue, at its layer and the
    // view depth of its bounds centre, unless there is no current view, it
    // is invisible (alpha or both axes of scale within an epsilon of zero)
    // or it lies wholly outside the view's frustum.
    void DrawVariantB();
    // The render queue's call: the glyphs (each after its shadow when
    // hasShadow), batched by texture, then the icons. Only the blend pair
    // is put back. The item's arguments are not used.
    void Render(uint32_t drawArgA, uint32_t drawArgB);

    // The font fontId names; null when none.
    const Font* font() const;
    Renderable* renderable() { return &renderable_; }

    ImageManager* manager;
    bool loaded = false;
    int32_t fontId = -1;
    // Render queue layer: larger layers draw first.
    int32_t renderLayer = 0;
    std::u16string text;
    std::u16string sourceText;
    bool hasShadow = false;
    // The last layout; Render refills it.
    std::vector<GlyphQuad> glyphQuads;
    // Wrapping width in visible units; kWrapOffWidth turns wrapping off.
    int32_t maxLineChars = static_cast<int32_t>(kWrapOffWidth);
    int32_t maxLines = kTextFieldDefaultMaxLines;
    TextAlign align = TextAlign::Center;
    // The measured shown text in world units.
    Vec2 textExtent{};
    TextRunMap displayRuns;
    TextRunMap sourceRuns;

private:
    void Wrap();

    // The queue's view of the field; its reference count is the field's.
    RenderablePart<TextField, &TextField::Render> renderable_{*this};
};

}  // namespace game
