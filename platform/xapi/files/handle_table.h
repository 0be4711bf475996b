// The table behind the file layer's handles: open files (a stdio stream) and
// open searches (the remaining entries). Numbers count up and are not reused
// before their range wraps (file_api_constants.h), so a stale handle finds
// nothing rather than another object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/xapi/files/file_api.h"

namespace xapi::detail {

struct OpenFile {
    std::FILE* stream = nullptr;
};

struct OpenSearch {
    std::vector<FindData> entries;
    size_t next = 0;
};

using HandleObject = std::variant<OpenFile, OpenSearch>;

Handle AddHandle(HandleObject object);
// Calls fn with the object under the table's lock; false when the handle is unknown.
template <class Fn>
bool WithHandle(Handle handle, Fn&& fn);
// Removes the handle and returns its object (null when unknown).
std::unique_ptr<HandleObject> TakeHandle(Handle handle);

// Implementation detail of WithHandle.
bool VisitHandle(Handle handle, void (*visit)(HandleObject&, void*), void* context);

template <class Fn>
bool WithHandle(Handle handle, Fn&& fn) {
    return VisitHandle(
        handle, [](HandleObject& object, void* context) { (*static_cast<Fn*>(context))(object); },
        &fn);
}

}  // namespace xapi::detail
