/*
 * Plugs the canvases and the event system into the runtime's loop. Layout is refreshed before
 * events are handled, so pointers meet current rectangles, and again late in the frame to take in
 * what changed meanwhile. Both hooks work from the registered canvases, filtered afresh at each
 * update.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem() : eventSystem_(std::make_unique<EventSystem>()) {
    Runtime* rt = Runtime::Current();
    // Without a runtime there is no loop to hook into; the event system still exists, but nothing
    // drives it.
    if (!rt) return;
    InputSystem::Ensure();
    eventsHook_ = rt->AddHook(
        LoopPhase::FrameStart,
        [this] {
            UpdateCanvases();
            eventSystem_->ProcessInputFrame();
        },
        kEventsOrder, "ui events");
    layoutHook_ = rt->AddHook(
        LoopPhase::PostLateUpdate, [this] { UpdateCanvases(); }, kLayoutOrder, "ui layout");
}

// Defined here because the header only forward-declares EventSystem, and unique_ptr needs the full
// type to delete it.
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->GetSystem<UiSystem>() : nullptr;
}

UiSystem* UiSystem::Find() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::RegisterCanvas(Canvas* c) {
    if (!c) return;
    for (const Ref<Canvas>& r : canvases_)
        if (r.Get() == c) return;
    canvases_.emplace_back(c);
}

void UiSystem::UnregisterCanvas(Canvas* c) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [c](const Ref<Canvas>& r) { return r.Get() == nullptr || r.Get() == c; }),
                    canvases_.end());
}

// Disabled canvases stay registered and are only left out of the result, so they return to their
// old place when enabled again.
std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases())
        if (c->isRootCanvas()) out.push_back(c);
    return out;
}

void UiSystem::UpdateCanvases() {
    for (Canvas* c : rootCanvases()) {
        // The root rectangle comes first, since the layout beneath it is worked out from that
        // rectangle.
        c->UpdateRootRect();
        if (RectTransform* rt = c->rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace engine
