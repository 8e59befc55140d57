#pragma once
// The player's bike's shadow in a track scene: a soft blob cast straight down from just above the
// bike's body onto the ground, following every rider the level spawns (on every second frame), and
// restarted once after the scene settles. The bike and its rider take no shadow of their own.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace mx {

class BikeShadow final : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "BikeShadowProjector";

    // The track scene's projector object, following nothing until a rider spawns.
    static void BuildTrackScene();

    void Start() override;
    void OnDestroy() override;

private:
    void OnInstantiatePlayer();
    bool _listening = false;
};

}  // namespace mx
