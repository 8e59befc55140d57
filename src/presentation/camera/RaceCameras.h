#pragma once
// The race cameras of a track scene: the level's camera mode switcher and crossfade, the FMX choice's
// start camera (placed back from each spawned rider's start), and for every
// player instance spawned its own camera: a child "PlayerCamera" of the rider with the follow camera on
// the bike's body, the intro cut-scene and the current-player mark. A restart or respawn spawns a new
// rider and so a new camera. In an FMX ghost's turn, when the ghost rides alone, the ghost gets one
// filming its played body.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
}

namespace mx {

class LevelBuilder;
class MXSmoothFollow;
struct RaceCameraSettings;

class RaceCameras final : public engine::MonoBehaviour {
public:
    // The track scene's objects: the mode switcher, the crossfade and this.
    static void BuildTrackScene();
    // Gives `rider` its camera filming `body` (the rider's vehicle body when null); once per rider: a
    // second call finds the first one's follow camera. A `ghost`'s intro plays only in FMX levels.
    static MXSmoothFollow* Attach(engine::GameObject& rider, const RaceCameraSettings& settings,
                                  engine::GameObject* body = nullptr, bool ghost = false);

    void Start() override;
    void OnDestroy() override;

    // The intro's own black, over the scene's crossfade: the loading cover's fade-in, which runs on the
    // scene's crossfade while the first clips play, never holds a cut back.
    engine::Ref<engine::Image> _cutImage;

private:
    static void PlaceWideView(const engine::Vector3& riderStart);
    void OnLevelBuilt();
    void OnInstantiatePlayer();
    void OnInstantiateGhosts();
    std::vector<engine::Ref<LevelBuilder>> _builders;
    bool _listening = false;
    bool _listeningGhosts = false;
};

}  // namespace mx
