#pragma once
// The intro camera of a track scene until the camera code exists: it has no cut-scenes to play, so a
// rider spawned for a (re)started race ends the intro at once; a respawned rider's changes nothing.
#include "engine/core/MonoBehaviour.h"

namespace mx::standin {

class StandinIntroCamera final : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnInstantiatePlayer();
    bool _pending = false;
    bool _listening = false;
};

}  // namespace mx::standin
