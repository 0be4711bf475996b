// Maps game paths onto the device folders (see file_api.h).
#include <cctype>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/xapi/files/file_api.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "platform/xapi/files/game_path_internal.h"

namespace xapi {
namespace {

struct Roots {
    std::mutex lock;
    std::filesystem::path game;
    std::filesystem::path update;
};

Roots& GetRoots() {
    static Roots roots;
    return roots;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The name in folder that equals component without regard to ASCII case;
// the exact name wins, and component itself is returned when nothing matches.
std::string MatchOnDisk(const std::filesystem::path& folder, const std::string& component) {
    std::error_code error;
    if (std::filesystem::exists(folder / component, error)) return component;
    // Stepped with an error code: a range-for's step throws when a read fails.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (EqualsIgnoringCase(name, component)) return name;
    }
    return component;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

void SetGameFolder(const std::filesystem::path& folder) {
    Roots& roots = GetRoots();
    std::lock_guard guard(roots.lock);
    roots.game = folder;
}

void SetUpdateFolder(const std::filesystem::path& folder) {
    Roots& roots = GetRoots();
    std::lock_guard guard(roots.lock);
    roots.update = folder;
}

std::optional<std::filesystem::path> ResolveGamePath(std::string_view game_path) {
    std::filesystem::path root;
    std::string_view rest = game_path;
    {
        Roots& roots = GetRoots();
        std::lock_guard guard(roots.lock);
        size_t colon = game_path.find(':');
        if (colon == std::string_view::npos) {
            // No device: relative to the game folder, never from the top.
            if (!rest.empty() && IsSeparator(rest.front())) return std::nullopt;
            root = roots.game;
        } else {
            std::string_view device = game_path.substr(0, colon);
            rest = game_path.substr(colon + 1);
            if (EqualsIgnoringCase(device, kGameDevice)) {
                root = roots.game;
            } else if (EqualsIgnoringCase(device, kUpdateDevice)) {
                root = roots.update;
            } else {
                return std::nullopt;
            }
        }
    }
    if (root.empty()) return std::nullopt;

    std::vector<std::string> components;
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = start;
        while (end < rest.size() && !IsSeparator(rest[end])) ++end;
        std::string_view component = rest.substr(start, end - start);
        if (component == "..") return std::nullopt;
        if (!component.empty() && component != ".") components.emplace_back(component);
        start = end + 1;
    }

    std::filesystem::path resolved = root;
    for (const std::string& component : components) {
        resolved /= MatchOnDisk(resolved, component);
    }
    return resolved;
}

}  // namespace xapi
