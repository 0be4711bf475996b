#include "game/engine/input/narrow_text.h"

#include "platform/xapi/locale/locale_constants.h"
#include "platform/xapi/locale/text_conversion.h"

namespace game {

void NarrowText(const char16_t* text, uint32_t count, std::string& out) {
    out.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        // One unit in, room for one byte out; a unit the code page lacks
        // becomes the conversion's default character.
        xapi::WideCharToMultiByte(xapi::kCodePageDefault, 0, &text[i], 1, &out[i], 1, nullptr,
                                  nullptr);
    }
}

}  // namespace game
