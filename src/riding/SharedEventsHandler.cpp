/*
 * Turns one call made on any object of a vehicle into a callback on the handlers below its root.
 * It works in two passes, collecting first and calling second, so the set of receivers is fixed
 * before the first handler runs.
 */
#include "src/riding/SharedEventsHandler.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

void SharedEventsHandler::Broadcast(engine::GameObject* sender, Notification what) {
    if (sender == nullptr) return;
    engine::GameObject* root = sender->transform()->root()->gameObject();
    // Handlers may destroy things while they run: hold references, not pointers.
    std::vector<engine::Ref<SharedEventsHandler>> handlers;
    for (SharedEventsHandler* h : root->GetComponentsInChildren<SharedEventsHandler>(true)) handlers.emplace_back(h);
    for (const engine::Ref<SharedEventsHandler>& ref : handlers) {
        SharedEventsHandler* h = ref.Get();
        // An earlier handler in this same loop may have destroyed this one.
        if (h == nullptr) continue;
        switch (what) {
            case Notification::Crash:
                h->CrashCollisionHandled();
                break;
            case Notification::StartTrick:
                h->StartTrickHandled();
                break;
            case Notification::EndTrick:
                h->EndTrickHandled();
                break;
        }
    }
}

}  // namespace mx
