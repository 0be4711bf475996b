// ImageManager: the renderer's list of the live images, so that the per-step
// and per-frame hooks reach every one of them. The renderer keeps a second
// instance, the text-field manager, for its text fields. The list is only
// touched under the manager's mutex, and the walks call the hooks with it
// held.
//
// A hook must not destroy an object of the list it is called from (the walk
// would lose its place): debug builds stop on it. Shutdown drops the list,
// not the objects in it.
#pragma once

#include <vector>

#include "game/engine/core/mutex.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/render/resources/owner_link.h"

namespace game {

class DisplayObject;
class Image;
class Renderer;
class TextField;

class ImageManager : public OwnerLink, public GameAllocated {
public:
    using ObjectList = std::vector<DisplayObject*, GameAllocatorAdaptor<DisplayObject*>>;

    explicit ImageManager(Renderer* owner);
    // Runs Shutdown.
    ~ImageManager() override;

    // The mutex, then the list; false when either cannot be made.
    bool Init();
    // A loaded image, listed, with one reference for the caller; null when
    // memory runs out or the texture cannot be loaded (nothing is listed).
    Image* CreateImage(const char* textureName);
    // The text-field manager's counterpart: a field with the named font.
    TextField* CreateTextField(const char* fontName);
    // Unlists the first entry equal to object; the order of the rest is kept.
    void Remove(DisplayObject* object);
    // OnStepBegin of every listed object, in list order: once per fixed step.
    void BeginStepAll();
    // OnFrameBegin of every listed object, in list order: once per frame.
    void BeginFrameAll();
    // Frees the list and the mutex; safe to repeat.
    void Shutdown();

    Renderer* renderer;
    bool ready = false;
    // In creation order.
    ObjectList* objects = nullptr;
    Mutex* mutex = nullptr;

private:
    template <class Hook>
    void Walk(Hook hook);

    // Set while a walk runs its hooks, for the check in Remove.
    bool walking_ = false;
};

using TextFieldManager = ImageManager;

}  // namespace game
