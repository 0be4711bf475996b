#include "game/render/image_manager.h"

#include <algorithm>
#include <cassert>
#include <new>

#include "game/engine/core/mutex_lock.h"
#include "game/engine/memory/memory_tag.h"
#include "game/render/display_object.h"
#include "game/render/image.h"
#include "game/render/text_field.h"

namespace game {
ImageManager::ImageManager(Renderer* owner) : OwnerLink(owner), renderer(owner) {}

ImageManager::~ImageManager() { Shutdown(); }

bool ImageManager::Init() {
    mutex = Mutex::Create();
    ready = mutex != nullptr;
    if (!ready) return false;
    objects = GameNewObject<ObjectList>(kMemoryTagGameObject);
    ready = objects != nullptr;
    return ready;
}

Image* ImageManager::CreateImage(const char* textureName) {
    Image* image = new (kMemoryTagGameObject) Image(renderer, this);
    if (image == nullptr) return nullptr;
    bool listed = false;
    if (image->Load(textureName) && objects != nullptr) {
        MutexLock lock(mutex);
        try {
            objects->push_back(image);
            listed = true;
        } catch (const std::bad_alloc&) {
        }
    }
    if (listed) return image;
    // The last reference: the image goes, and its Remove finds nothing.
    image->RefCounted::Release();
    return nullptr;
}

TextField* ImageManager::CreateTextField(const char* fontName) {
    TextField* field = new (kMemoryTagGameObject) TextField(renderer, this);
    if (field == nullptr) return nullptr;
    bool listed = false;
    if (field->Load(fontName) && objects != nullptr) {
        MutexLock lock(mutex);
        try {
            objects->push_back(field);
            listed = true;
        } catch (const std::bad_alloc&) {
        }
    }
    if (listed) return field;
    // The last reference: the field goes, and its Remove finds nothing.
    field->RefCounted::Release();
    return nullptr;
}

void ImageManager::Remove(DisplayObject* object) {
    MutexLock lock(mutex);
    // A hook of the walk destroyed an object of the list: the walk would
    // skip the next one, or run on past the end.
    assert(!walking_ && "an object was removed from its manager by one of the manager's hooks");
    if (objects == nullptr) return;
    const auto found = std::find(objects->begin(), objects->end(), object);
    if (found != objects->end()) objects->erase(found);
}

template <class Hook>
void ImageManager::Walk(Hook hook) {
    MutexLock lock(mutex);
    if (objects == nullptr) return;
    walking_ = true;
    // By index: a hook may list new objects, which moves the storage.
    for (size_t i = 0; i < objects->size(); ++i) hook((*objects)[i]);
    walking_ = false;
}

void ImageManager::BeginStepAll() {
    Walk([](DisplayObject* object) { object->OnStepBegin(); });
}

void ImageManager::BeginFrameAll() {
    Walk([](DisplayObject* object) { object->OnFrameBegin(); });
}

void ImageManager::Shutdown() {
    GameDeleteObject(objects);
    objects = nullptr;
    delete mutex;
    mutex = nullptr;
    ready = false;
}

}  // namespace game
