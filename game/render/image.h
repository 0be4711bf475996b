// Image: a display object that shows one texture, named by the game, as a
// rectangle of the texture's pixel size, scaled, turned about its position,
// tinted with its world colour and mirrored by a negative scale. Only the
// renderer's ImageManager makes images: the caller holds the one reference it
// gets, and the image leaves the manager's list when its last reference goes.
//
// Once per frame its owner calls Draw, which culls the image and queues it;
// the render queue then draws it through its Renderable part (DrawQueued).
// The part shares the image's reference count, so a queued item keeps the
// image alive for the frame. Images must go before the renderer does.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/core/ref_counted.h"
#include "game/render/display_object.h"
#include "game/render/renderable.h"

namespace game {

class ImageManager;

// Vertex format 26: position, A8R8G8B8 colour, one coordinate pair.
struct ImageVertex {
    float x, y, z;
    uint32_t argb;
    float u, v;
};
static_assert(sizeof(ImageVertex) == 24, "the device reads 24-byte vertices");

inline constexpr uint32_t kImageQuadVertices = 6;
using ImageQuad = std::array<ImageVertex, kImageQuadVertices>;

class Image : public DisplayObject, public RefCounted {
public:
    Image(Renderer* renderer, ImageManager* manager);
    // Leaves the manager's list, then gives the texture back.
    ~Image() override;

    // Gives back the texture held, then takes the named one from the
    // renderer's texture table; the size follows only a successful load.
    bool Load(const char* textureName);
    void Unload();

    // The world transform, then bounds: the square around the circle that
    // holds the rectangle at any rotation.
    void ComputeWorldTransform() override;

    // Queues the image on the renderer's render queue, at its layer and the
    // view depth of its centre, unless there is no current view, it is
    // invisible (alpha or scale within an epsilon of zero) or it lies wholly
    // outside the view's frustum.
    void Draw();
    // The render queue's call: two triangles in world space. The item's
    // arguments are not used.
    void DrawQueued(uint32_t drawArgA, uint32_t drawArgB);
    // The two triangles DrawQueued draws.
    void BuildQuad(ImageQuad& out) const;

    Renderable* renderable() { return &renderable_; }

    ImageManager* manager;
    bool loaded = false;
    int32_t textureId = -1;
    uint32_t width;
    uint32_t height;
    // Render queue layer: larger keys draw first.
    int32_t sortKey = 0;

private:
    // The queue's view of the image; its reference count is the image's.
    RenderablePart<Image, &Image::DrawQueued> renderable_{*this};
};

}  // namespace game
