// Placeholder, replaced by issue 21 (the game-flow controller) for the popup count and the
// front-end and developer-menu issue (not filed yet) for the panel count.
#include "game/flow/screen_counts_placeholder.h"

#include "game/engine/memory/game_alloc.h"

namespace game {
namespace {

int32_t* g_open_panel_count = nullptr;
int32_t* g_open_popup_count = nullptr;

void DestroyCount(int32_t*& cell) {
    if (cell != nullptr) GameFree(cell);
    cell = nullptr;
}

bool CreateCount(int32_t*& cell) {
    DestroyCount(cell);
    cell = static_cast<int32_t*>(GameAlloc(sizeof(int32_t), kMemoryTagGameObject));
    if (cell != nullptr) *cell = 0;
    return cell != nullptr;
}

}  // namespace

bool CreateOpenPanelCount() { return CreateCount(g_open_panel_count); }
void DestroyOpenPanelCount() { DestroyCount(g_open_panel_count); }
int32_t* OpenPanelCount() { return g_open_panel_count; }

bool CreateOpenPopupCount() { return CreateCount(g_open_popup_count); }
void DestroyOpenPopupCount() { DestroyCount(g_open_popup_count); }
int32_t* OpenPopupCount() { return g_open_popup_count; }

}  // namespace game
