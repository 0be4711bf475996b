#include "runtime/core/guest_path.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "runtime/core/core_constants.h"

namespace kiv {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::optional<std::filesystem::path> ResolveGuestPath(const std::filesystem::path& game_data_root,
                                                      std::string_view guest_path) {
    const size_t colon = guest_path.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view device = guest_path.substr(0, colon);
    if (!EqualsIgnoringCase(device, kGameDevice) && !EqualsIgnoringCase(device, kDiscDevice)) {
        return std::nullopt;
    }
    std::filesystem::path result = game_data_root;
    bool named_anything = false;
    std::string_view rest = guest_path.substr(colon + 1);
    while (!rest.empty()) {
        const auto end = std::find_if(rest.begin(), rest.end(), IsSeparator);
        const std::string_view part(rest.begin(), end);
        rest.remove_prefix(part.size() + (end == rest.end() ? 0 : 1));
        if (part.empty() || part == ".") continue;
        if (part == ".." || part.find('\0') != std::string_view::npos) return std::nullopt;
        result /= std::string(part);
        named_anything = true;
    }
    if (!named_anything) return std::nullopt;
    return result;
}

}  // namespace kiv
