// Placeholder, replaced by issue 21 (the game-flow controller) for the popup count and the
// front-end and developer-menu issue (not filed yet) for the panel count.
//
// The open-panel and open-popup counts: one 32-bit cell each in game memory, reached through a
// global pointer. Standing in until the panels and popups that raise and lower them are built; for
// now they only exist and read 0.
#pragma once

#include <cstdint>

namespace game {

bool CreateOpenPanelCount();
void DestroyOpenPanelCount();
int32_t* OpenPanelCount();

bool CreateOpenPopupCount();
void DestroyOpenPopupCount();
int32_t* OpenPopupCount();

}  // namespace game
