#include "src/frame/SteproutineHelper.h"

#include "engine/core/GameObject.h"
#include "src/frame/Singleton.h"

namespace mx {

SteproutineHelper* SteproutineHelper::Instance() {
    if (SteproutineHelper* held = _instance.Get()) return held;
    if (auto* found = engine::Object::FindObjectOfType<SteproutineHelper>()) return found;
    engine::GameObject* host = engine::GameObject::Create();
    if (host == nullptr) return nullptr;
    // Its wake registers it (and keeps it across scene loads).
    return host->AddComponent<SteproutineHelper>();
}

void SteproutineHelper::Awake() {
    Singleton<>::AwakeUndestroyableOrDestroyComponent(_instance, this);
}

}  // namespace mx
