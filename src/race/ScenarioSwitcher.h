#pragma once
// Activates the object set of the scenario that runs the level; a set once on stays on.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class ScenarioSwitcher : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> _mx;
    engine::Ref<engine::GameObject> _fmx;
    engine::Ref<engine::GameObject> _practice;

    // The scene's switcher: the one that woke, else the first found.
    static ScenarioSwitcher* Instance();

    void EnableMX() { Enable(_mx); }
    void EnableFMX() { Enable(_fmx); }
    void EnablePractice() { Enable(_practice); }

    void Awake() override;

private:
    static void Enable(const engine::Ref<engine::GameObject>& set) {
        if (engine::GameObject* o = set.Get()) o->SetActive(true);
    }
    static inline engine::Ref<ScenarioSwitcher> _instance;
};

}  // namespace mx
