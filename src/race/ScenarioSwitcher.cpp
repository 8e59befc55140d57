/*
 * Finds the switcher lazily: the held reference is used while it lives, otherwise a scene search
 * refills it.
 */
#include "src/race/ScenarioSwitcher.h"

#include "engine/core/Object.h"

namespace mx {

ScenarioSwitcher* ScenarioSwitcher::Instance() {
    if (ScenarioSwitcher* held = _instance.Get()) return held;
    if (auto* found = engine::Object::FindObjectOfType<ScenarioSwitcher>()) _instance = found;
    return _instance.Get();
}

void ScenarioSwitcher::Awake() {
    _instance = this;
}

}  // namespace mx
