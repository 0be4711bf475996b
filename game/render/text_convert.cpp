#include "game/render/text_convert.h"

#include "platform/xapi/locale/locale_constants.h"
#include "platform/xapi/locale/text_conversion.h"

namespace game {

void WideStringAssignMultiByte(const char* bytes, uint32_t count, std::u16string& target) {
    target.assign(count, u'\0');
    for (uint32_t i = 0; i < count; ++i) {
        xapi::MultiByteToWideChar(xapi::kCodePageDefault, 0, bytes + i, 1, &target[i], 1);
    }
}

}  // namespace game
