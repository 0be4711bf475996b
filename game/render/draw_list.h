// DrawList: the frame's immediate 2-D drawing commands (lines, rectangles,
// textured quads, text, sprites), packed back to back in one fixed command
// buffer and drawn in order by the draw pass; a second buffer holds the
// vertices of the text it draws. The commands, their writers and the text
// passes' scratch lists come with the draw-list code; Reset empties the list
// at every frame's end.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class DrawList : public OwnerLink, public GameAllocated {
public:
    explicit DrawList(Renderer* owner) : OwnerLink(owner) {}
    ~DrawList() override;

    // Obtains both buffers; true when both were had.
    bool Init();
    // Moves the write position back to the start of the command buffer.
    void Reset();
    // Frees both buffers (each only when made), clears the write position and
    // the open flag.
    void Release();

    bool open = false;
    uint8_t* glyphVertices = nullptr;
    uint8_t* commandsBegin = nullptr;
    uint8_t* commandsEnd = nullptr;
    uint32_t overflowFrame = 0;
};

}  // namespace game
