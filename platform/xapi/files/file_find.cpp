// Folder search: FindFirstFileA lists the matching entries of one folder at
// once, FindNextFileA hands them out in name order.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/xapi/files/file_api.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "platform/xapi/files/handle_table.h"

namespace xapi {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// '*' matches any run, '?' one character; other characters without regard to case.
bool MatchWildcard(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool FillEntry(const std::filesystem::directory_entry& entry, FindData& data) {
    std::string name = entry.path().filename().string();
    if (name.size() >= kMaxPath) return false;  // the console's names never are
    std::error_code error;
    bool folder = entry.is_directory(error);
    data.attributes = folder ? kFileAttributeDirectory : kFileAttributeNormal;
    uint64_t size = folder ? 0 : entry.file_size(error);
    data.size = error ? 0 : static_cast<uint32_t>(size);
    std::memset(data.name, 0, sizeof(data.name));
    std::memcpy(data.name, name.data(), name.size());
    return true;
}

bool HandOut(detail::OpenSearch& search, FindData* data) {
    if (search.next >= search.entries.size()) return false;
    if (data != nullptr) *data = search.entries[search.next];
    ++search.next;
    return true;
}

}  // namespace

Handle FindFirstFileA(const char* pattern, FindData* data) {
    if (pattern == nullptr) return kInvalidHandleValue;
    std::string_view text = pattern;
    size_t cut = text.find_last_of("\\/");
    size_t colon = text.find(':');
    if (cut == std::string_view::npos || (colon != std::string_view::npos && cut < colon)) {
        cut = colon;  // "game:*" or a bare "*"
    }
    std::string_view folder =
        cut == std::string_view::npos ? std::string_view() : text.substr(0, cut + 1);
    std::string_view wildcard = cut == std::string_view::npos ? text : text.substr(cut + 1);
    if (wildcard.empty() || wildcard == "..") return kInvalidHandleValue;

    std::optional<std::filesystem::path> resolved = ResolveGamePath(folder);
    if (!resolved) return kInvalidHandleValue;
    std::error_code error;
    std::filesystem::directory_iterator it(*resolved, error);
    if (error) return kInvalidHandleValue;

    detail::OpenSearch search;
    // Stepped with an error code: a range-for's step throws when a read fails.
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!MatchWildcard(wildcard, name)) continue;
        FindData found;
        if (FillEntry(*it, found)) search.entries.push_back(found);
    }
    if (search.entries.empty()) return kInvalidHandleValue;
    std::sort(search.entries.begin(), search.entries.end(),
              [](const FindData& a, const FindData& b) { return std::strcmp(a.name, b.name) < 0; });
    HandOut(search, data);
    return detail::AddHandle(std::move(search));
}

bool FindNextFileA(Handle search, FindData* data) {
    bool found = false;
    detail::WithHandle(search, [&](detail::HandleObject& object) {
        if (auto* open = std::get_if<detail::OpenSearch>(&object)) found = HandOut(*open, data);
    });
    return found;
}

}  // namespace xapi
