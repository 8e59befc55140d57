#pragma once
// The ramp camera of an FMX series' track scene: the scenery camera (hidden until the ramp choice
// shows it) with its free, standard and superkick anchors, and, each time a track is built, the two
// ramp pose markers under the track at the shipped ramp views from the rider's start, which hand their
// poses to the ramp choice at their wake. The training scene's camera takes the same views from the
// starts of its standard and superkick lines.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace mx {

class IRampCamera;
class LevelBuilder;
struct RaceLine;

class RampCameras final : public engine::MonoBehaviour {
public:
    static constexpr const char* PosesName = "RampCameraPoses";

    // The camera and this placer; what the ramp choice reaches it through.
    static std::shared_ptr<IRampCamera> BuildTrackScene();
    // The training scene's camera, its two ramp anchors at the shipped views from lines 0 and 1.
    static std::shared_ptr<IRampCamera> BuildTrainingScene(const std::vector<RaceLine>& lines);

    void Start() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<IRampCamera> BuildCamera(engine::GameObject*& root);
    void OnLevelBuilt();
    std::vector<engine::Ref<LevelBuilder>> _builders;
};

}  // namespace mx
