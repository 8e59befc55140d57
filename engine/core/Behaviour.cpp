/*
 * Stores the enabled flag first, then involves the runtime only for a live component on an active
 * object; setting the current value again does nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject* go = gameObject();
    detail::RuntimeImpl* rt = detail::Impl();
    if (!go || !rt || destroyed() || !go->activeInHierarchy()) return;
    if (value) {
        rt->ActivateComponent(this);
    } else if (detail::ComponentAccess::enabledState(this)) {
        rt->DisableComponent(this);
    }
}

}  // namespace engine
