// LibraryBinding: lets the device layer hold references in a handle table
// whose resources it binds without a device object (the auxiliary slots).
#pragma once

#include <cstdint>

#include "game/render/device/device_libraries.h"
#include "game/render/resources/handle_table.h"

namespace game {

class LibraryBinding final : public BindingLibrary {
public:
    explicit LibraryBinding(HandleTable* table = nullptr) : table_(table) {}

    void AddRef(int32_t id) override {
        if (table_ != nullptr) table_->AddRef(id);
    }
    void Release(int32_t id) override {
        if (table_ != nullptr) table_->Release(id);
    }

private:
    HandleTable* table_;
};

}  // namespace game
