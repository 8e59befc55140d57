#pragma once
// Hides the race screen's scrub/whip switch while the chosen whip variant is not bought, and then
// takes a stored choice of the whip back to the scrub.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace mx {

class LockScrubSwitcher : public engine::MonoBehaviour {
public:
    static constexpr const char* CurrentWhipKey = "CurrentWhip";
    static constexpr int WhipCategory = 6;

    LockScrubSwitcher() = default;
    LockScrubSwitcher(const LockScrubSwitcher&) = default;

    // The whip at the stored "CurrentWhip" place among the whips is bought (false without a catalogue).
    static bool CheckCurrentWhip();

    void Awake() override;

    engine::Ref<engine::GameObject> _swither;
};

}  // namespace mx
