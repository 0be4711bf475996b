// Placeholder, replaced by issue 17 (the UI element framework).
//
// UiManager and UiElement: stand in for the UI framework until it is built. Layouts load
// as fresh empty elements so that layout steps succeed; the manager keeps the elements attached to
// its root and nothing else. Elements are reference counted: the root holds one reference.
#pragma once

#include <cstdint>
#include <vector>

#include "game/engine/core/ref_counted.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

class InputListener;
class UiManager;

class UiElement : public RefCounted {
public:
    // A fresh empty element (count 1, the caller's), or null when no memory.
    static UiElement* LoadLayout(UiManager* manager, const char* name);

    void SetAlpha(float alpha) { alpha_ = alpha; }
    float alpha() const { return alpha_; }

private:
    float alpha_ = 1.0f;
};

class UiManager : public GameAllocated {
public:
    static UiManager* Get();
    static bool Create();
    static void Destroy();

    ~UiManager();

    // The root takes a reference of its own; a null element is refused.
    void AddElement(UiElement* element);
    // Drops the root's reference; nothing when the element is not attached.
    void RemoveElement(UiElement* element);
    void AddListener(InputListener* listener);
    void RemoveListener(InputListener* listener);
    void BeginFrame();
    void PreUpdate();
    void Update(float seconds);
    // Draws the attached elements; they draw nothing yet.
    void Draw() {}

    using ElementList = std::vector<UiElement*, GameAllocatorAdaptor<UiElement*>>;

    const ElementList& elements() const { return elements_; }

private:
    ElementList elements_;
};

}  // namespace game
