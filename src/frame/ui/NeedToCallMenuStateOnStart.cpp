/*
 * Keeps a menu-state request in static fields, so it outlives the component that made it, and
 * passes it to the menu panel holder of the scene loaded next. Awake tries first, and Start tries
 * once more before dropping the request.
 */
#include "src/frame/ui/NeedToCallMenuStateOnStart.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/frame/ui/UIActionsHolder.h"

namespace mx {

NeedToCallMenuStateOnStart* NeedToCallMenuStateOnStart::Instance() {
    return engine::Object::FindObjectOfType<NeedToCallMenuStateOnStart>();
}

void NeedToCallMenuStateOnStart::CallPlayPanelAfterSyncReload() {
    engine::GameObject* panel = PlayPanel.Get();
    // With the play panel closed, a request made earlier stays as it was.
    if (panel == nullptr || !panel->activeInHierarchy()) return;
    needToCall = true;
    neededState = ViewState::PlayMenu;
    immediately = true;
}

void NeedToCallMenuStateOnStart::Awake() {
    if (needToCall) TryCall();
}

void NeedToCallMenuStateOnStart::Start() {
    // The scene's holder may wake after this component; by the first Start every wake has run.
    if (!needToCall) return;
    if (!TryCall()) {
        needToCall = false;
        engine::Debug::LogError("NeedToCallMenuStateOnStart: no menu panel holder in the scene; request for " +
                                ToString(neededState) + " dropped");
    }
}

bool NeedToCallMenuStateOnStart::TryCall() {
    UIActionsHolder* holder = UIActionsHolder::Instance();
    if (holder == nullptr) return false;
    // Cleared before the call, so that a request made from within CallMenuState is kept instead of
    // being wiped afterwards.
    needToCall = false;
    engine::Debug::Log("NeedToCallMenuStateOnStart" + ToString(neededState) +
                       " immed: " + (immediately ? "True" : "False"));
    holder->CallMenuState(neededState, immediately);
    return true;
}

}  // namespace mx
