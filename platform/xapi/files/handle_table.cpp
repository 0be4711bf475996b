#include "platform/xapi/files/handle_table.h"

#include <mutex>
#include <unordered_map>

namespace xapi::detail {
namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<Handle, std::unique_ptr<HandleObject>> objects;
    Handle next = kFirstHandle;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

Handle AddHandle(HandleObject object) {
    Table& table = GetTable();
    std::lock_guard guard(table.lock);
    Handle handle = table.next;
    while (handle < kFirstHandle || handle >= kHandleLimit || table.objects.count(handle) != 0) {
        handle = handle < kFirstHandle || handle >= kHandleLimit ? kFirstHandle : handle + 1;
    }
    table.next = handle + 1;
    table.objects[handle] = std::make_unique<HandleObject>(std::move(object));
    return handle;
}

bool VisitHandle(Handle handle, void (*visit)(HandleObject&, void*), void* context) {
    Table& table = GetTable();
    std::lock_guard guard(table.lock);
    auto it = table.objects.find(handle);
    if (it == table.objects.end()) return false;
    visit(*it->second, context);
    return true;
}

std::unique_ptr<HandleObject> TakeHandle(Handle handle) {
    Table& table = GetTable();
    std::lock_guard guard(table.lock);
    auto it = table.objects.find(handle);
    if (it == table.objects.end()) return nullptr;
    std::unique_ptr<HandleObject> object = std::move(it->second);
    table.objects.erase(it);
    return object;
}

}  // namespace xapi::detail
