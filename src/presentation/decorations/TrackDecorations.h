#pragma once
// The moving scenery of a track scene: a wind generator and a gear chain in the background near the start,
// placed again each time a track is built (the background they live in is rebuilt with it).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace mx {

class LevelBuilder;

class TrackDecorations final : public engine::MonoBehaviour {
public:
    static constexpr const char* RootName = "TrackDecorations";
    static constexpr int Gears = 3;

    static void BuildTrackScene();
    // Places the scenery under the parent around the given start; returns its root.
    static engine::Transform* Place(engine::Transform& parent, const engine::Vector3& start);

    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelBuilt();
    std::vector<engine::Ref<LevelBuilder>> _builders;
};

}  // namespace mx
