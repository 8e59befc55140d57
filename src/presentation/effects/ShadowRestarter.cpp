/*
 * Switches the shadow projector off and on again in a coroutine that runs once; without a
 * projector it never starts.
 */
#include "src/presentation/effects/ShadowRestarter.h"

#include "engine/core/Waits.h"

namespace mx {

void ShadowRestarter::Start() {
    _projector = GetComponent<engine::ShadowProjector>();
    if (_projector.Get() != nullptr) StartCoroutine(Restart());
}

engine::Routine ShadowRestarter::Restart() {
    co_await engine::WaitForSeconds(kOffAfterSeconds);
    // Looked up again after each wait, because the projector may be destroyed meanwhile.
    if (engine::ShadowProjector* projector = _projector.Get()) {
        // This shared pointer keeps the target alive while the projector has let go of it.
        _target = projector->targetTexture();
        projector->ClearTarget();
        projector->set_enabled(false);
    }
    co_await engine::WaitForSeconds(kOnAgainAfterSeconds);
    if (engine::ShadowProjector* projector = _projector.Get()) {
        projector->set_targetTexture(_target);
        projector->set_enabled(true);
    }
    _target.reset();
}

}  // namespace mx
