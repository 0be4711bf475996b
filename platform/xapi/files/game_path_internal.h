// Helpers shared by the file layer's sources; not part of its interface.
#pragma once

#include <string_view>

namespace xapi {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace xapi
