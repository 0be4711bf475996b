// Placeholder, replaced by issue 17 (the UI element framework).
#include "game/ui/ui_manager_placeholder.h"

#include <algorithm>

namespace game {
namespace {
UiManager* g_ui_manager = nullptr;
}

UiElement* UiElement::LoadLayout(UiManager* /*manager*/, const char* /*name*/) {
    return new (kMemoryTagUi) UiElement();
}

UiManager* UiManager::Get() { return g_ui_manager; }

bool UiManager::Create() {
    Destroy();
    g_ui_manager = new (kMemoryTagUi) UiManager();
    return g_ui_manager != nullptr;
}

void UiManager::Destroy() {
    delete g_ui_manager;
    g_ui_manager = nullptr;
}

UiManager::~UiManager() {
    for (UiElement* element : elements_) element->Release();
}

void UiManager::AddElement(UiElement* element) {
    if (element == nullptr) return;
    element->AddRef();
    elements_.push_back(element);
}

void UiManager::RemoveElement(UiElement* element) {
    const auto it = std::find(elements_.begin(), elements_.end(), element);
    if (it == elements_.end()) return;
    elements_.erase(it);
    element->Release();
}

void UiManager::AddListener(InputListener* /*listener*/) {}
void UiManager::RemoveListener(InputListener* /*listener*/) {}
void UiManager::BeginFrame() {}
void UiManager::PreUpdate() {}
void UiManager::Update(float /*seconds*/) {}

}  // namespace game
