/*
 * Finds the scene's one HUD switcher and turns groups of objects on or off.
 */
#include "src/race/start/GUIShowHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/Singleton.h"

namespace mx {

// The scene search covers calls made before Awake has registered the component.
GUIShowHide* GUIShowHide::Instance() {
    if (GUIShowHide* held = _instance.Get()) return held;
    return engine::Object::FindObjectOfType<GUIShowHide>();
}

void GUIShowHide::Awake() {
    Singleton<>::AwakeUniqueOrDestroyComponent(_instance, this);
}

void GUIShowHide::OnDestroy() {
    // A duplicate being destroyed must not unregister the one in use.
    if (_instance.Get() == this) _instance.Reset();
}

void GUIShowHide::SetActive(const std::vector<engine::Ref<engine::GameObject>>& group, bool active) {
    for (const auto& o : group) {
        if (engine::GameObject* object = o.Get()) object->SetActive(active);
    }
}

}  // namespace mx
