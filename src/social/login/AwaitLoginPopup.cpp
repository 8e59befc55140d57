/*
 * Opens and closes the AwaitLoginFBPopup through the popup controller, passing along the sign-in
 * kind; without a controller both calls do nothing.
 */
#include "src/social/login/AwaitLoginPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/social/login/AwaitLoginFBPopup.h"

namespace mx {

AwaitLoginPopup* AwaitLoginPopup::Instance() {
    if (AwaitLoginPopup* held = _instance.Get()) return held;
    // A component found or created here isn't stored by this method; registration is left to
    // Awake.
    if (AwaitLoginPopup* found = engine::Object::FindObjectOfType<AwaitLoginPopup>()) return found;
    return engine::GameObject::Create("AwaitLoginPopup")->AddComponent<AwaitLoginPopup>();
}

void AwaitLoginPopup::Awake() {
    Singleton<>::AwakeUniqueOrDestroyComponent(_instance, this);
}

void AwaitLoginPopup::OnDestroy() {
    // A component that isn't the registered one must not clear the reference when it goes.
    if (_instance.Get() == this) _instance.Reset();
}

void AwaitLoginPopup::Open(SocType type) {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    AwaitLoginFBPopupData data;
    data.Type = type;
    popups->ShowPopup(PopupInfo<AwaitLoginFBPopup>(popups->GetPopupByType(TwinablePopup::AwaitLoginFB), false), data);
}

void AwaitLoginPopup::Close() {
    if (PopupController* popups = Singleton<PopupController>::Instance()) popups->ClosePopup<AwaitLoginFBPopup>();
}

}  // namespace mx
