#include "game/render/draw_list.h"

#include "game/render/render_constants.h"

namespace game {

DrawList::~DrawList() { Release(); }

bool DrawList::Init() {
    Release();
    glyphVertices = static_cast<uint8_t*>(GameAlloc(kDrawListGlyphVertexBytes, kMemoryTagRender));
    commandsBegin = static_cast<uint8_t*>(GameAlloc(kDrawListCommandBytes, kMemoryTagRender));
    commandsEnd = commandsBegin;
    open = glyphVertices != nullptr && commandsBegin != nullptr;
    return open;
}

void DrawList::Reset() { commandsEnd = commandsBegin; }

void DrawList::Release() {
    Reset();
    if (glyphVertices != nullptr) GameFree(glyphVertices);
    glyphVertices = nullptr;
    if (commandsBegin != nullptr) GameFree(commandsBegin);
    commandsBegin = nullptr;
    commandsEnd = nullptr;
    open = false;
}

}  // namespace game
