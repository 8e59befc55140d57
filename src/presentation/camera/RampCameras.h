#pragma once
// The ramp camera of an FMX series' track scene: the scenery camera (hidden until the ramp choice
// shows it) with its free, standard and superkick anchors, and, each time a track is built, the two
// ramp pose markers under the track at the shipped ramp views from the rider's start, which hand their
// poses to the ramp choice at their wake.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class IRampCamera;
class LevelBuilder;

class RampCameras final : public engine::MonoBehaviour {
public:
    static constexpr const char* PosesName = "RampCameraPoses";

    // The camera and this placer; what the ramp choice reaches it through.
    static std::shared_ptr<IRampCamera> BuildTrackScene();

    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelBuilt();
    std::vector<engine::Ref<LevelBuilder>> _builders;
};

}  // namespace mx
