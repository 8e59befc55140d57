#pragma once
// The track scene's light: the fog lookup from the shipped gradient ("Lighting/TrackFog") and, each
// time a track is built, the weak-device probe lighting ("Lighting/TrackLightProbe") on the built track
// and background (the scene's real-time lights, when it has any, off on weak devices).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class LevelBuilder;

class TrackLighting final : public engine::MonoBehaviour {
public:
    static constexpr const char* ProbeAsset = "Lighting/TrackLightProbe";
    static constexpr const char* FogAsset = "Lighting/TrackFog";

    static void BuildTrackScene();

    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelBuilt();
    std::vector<engine::Ref<LevelBuilder>> _builders;
};

}  // namespace mx
