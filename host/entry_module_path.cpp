#include "host/entry_module_path.h"

#include <algorithm>

namespace wobblecrest {

std::string RelativeEntryModulePath(std::string_view entry_module) {
    std::string_view rest = entry_module;
    if (rest.size() > 5 && rest.starts_with("game:\\")) {
        rest.remove_prefix(6);
    } else if (rest.size() > 2 && rest.starts_with("d:\\")) {
        rest.remove_prefix(3);
    } else if (rest.size() <= 2) {
        rest = {};
    }
    std::string relative(rest);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return relative;
}

}  // namespace wobblecrest
