#pragma once
// Gives a spawned bike its engine sound: a child "EngineSound" of the bike's body with the template
// audio source, the sounds player and the sounds manager, and the listener mark on the rider's root.
// The track scene's setup does it for each player instance (a restart spawns a new one).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace mx {

class VehicleSoundsManager;

class BikeEngineSounds final : public engine::MonoBehaviour {
public:
    // `root` is the rider instance; the sound sits on `body` when given, else on the object of its
    // riding core (the moving body), else on the root. Once per instance: a second call finds the
    // first one's manager.
    static VehicleSoundsManager* Attach(engine::GameObject& root, bool isPlayer, bool ai,
                                        engine::GameObject* body = nullptr);
    // The track scene's object that does it for the level's player.
    static void BuildTrackScene();

    void Start() override;
    void OnDestroy() override;
    // Gives the race's ghost (made anew at each race start) its engine sound.
    void Update() override;

private:
    void OnInstantiatePlayer();
    bool _listening = false;
};

}  // namespace mx
