// EffectTemplate: the kind of the effect library's table built from a text
// property document: the document's effect block holds the template from
// which the effect library makes effects. It owns the template tree.
#pragma once

#include <cstdint>

#include "game/engine/core/ref_counted.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/resources/resources_constants.h"

namespace game {

class DataNodeRef;

class EffectTemplate final : public ResourceHandle {
public:
    EffectTemplate(void* owner, HandleTable* library, bool pinExempt)
        : ResourceHandle(owner, library, pinExempt) {}
    ~EffectTemplate() override { EffectTemplate::Unload(); }

    // Unloads, then builds the template from the named document's effect
    // block; unloads again when that fails.
    bool Load(const char* name) override;
    // Builds the template from the template child of block.
    bool BuildFromBlock(const DataNodeRef& block);
    // Deletes the template tree and the loaded data.
    void Unload() override;
    uint32_t GetBlobType() const override { return kEffectTemplateKind; }
    bool Parse() override { return true; }
    bool FinishLoad() override { return true; }

    const RefCounted* templateRoot() const { return templateRoot_; }

private:
    RefCounted* templateRoot_ = nullptr;  // the effect element tree
};

}  // namespace game
