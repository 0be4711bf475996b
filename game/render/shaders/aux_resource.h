// AuxResource: the renderer's auxiliary resource, a loaded data blob that the
// device layer binds by slot. Its four words are filled by the code that
// reads the blob; they are zero while nothing is loaded.
#pragma once

#include <array>
#include <cstdint>

#include "game/render/device/device_libraries.h"
#include "game/render/resources/binding_side.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/resources/resource_library.h"
#include "game/render/shaders/shaders_constants.h"

namespace game {

class AuxResource final : public ResourceHandle {
public:
    AuxResource(void* owner, HandleTable* library, bool pinExempt)
        : ResourceHandle(owner, library, pinExempt) {}
    ~AuxResource() override { AuxResource::Unload(); }

    // Unloads, then reads the named blob file through the FileSystem.
    bool Load(const char* name) override;
    void Unload() override;
    uint32_t GetBlobType() const override { return kAuxResourceKind; }
    bool Parse() override { return true; }
    bool FinishLoad() override { return FinishLoadFromBlob(); }
    // True when the blob holds a valid data range.
    bool FinishLoadFromBlob() { return GetRange() != nullptr; }

    const std::array<uint32_t, kAuxResourceWords>& words() const { return words_; }

private:
    std::array<uint32_t, kAuxResourceWords> words_{};
};

// The table the device layer takes slot references from.
class AuxResourceLibrary final : public ResourceLibrary<AuxResource>,
                                 public BindingSide<BindingLibrary> {
public:
    explicit AuxResourceLibrary(void* owner) : ResourceLibrary<AuxResource>(owner) {}

    using HandleTable::AddRef;
    using HandleTable::Release;

protected:
    void BindingAddRef(int32_t id) override { HandleTable::AddRef(id); }
    void BindingRelease(int32_t id) override { HandleTable::Release(id); }
};

}  // namespace game
