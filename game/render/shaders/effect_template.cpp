#include "game/render/shaders/effect_template.h"

#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/render/shaders/shaders_constants.h"

namespace game {

bool EffectTemplate::Load(const char* name) {
    Unload();
    DataNodeRef document;
    bool ok = name != nullptr && LoadDataTree(document, name, -1) && document;
    if (ok) {
        const DataNodeRef block = document.GetChild(kEffectTemplateBlockName);
        ok = block && BuildFromBlock(block);
    }
    if (!ok) Unload();
    SetLoaded(ok);
    SetName(name);
    return ok;
}

bool EffectTemplate::BuildFromBlock(const DataNodeRef& /*block*/) {
    // The builder of the effect element tree (from the block's
    // kEffectTemplateChildName child) comes with the effects code; until it
    // exists every block answers "no template".
    return false;
}

void EffectTemplate::Unload() {
    delete templateRoot_;
    templateRoot_ = nullptr;
    Destroy();
}

}  // namespace game
