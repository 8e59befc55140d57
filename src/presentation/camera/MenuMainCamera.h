#pragma once
// The menu scene's camera: it glides each frame a fixed fraction of the remaining way toward its target
// framing (a position and a look-at point): the start framing, one of the predefined ones (the first
// rider setup's steps) or one a customize panel asks for when an item is focused.
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

struct PositionAndLookAt {
    engine::Vector3 position{0.0f};
    engine::Vector3 lookat{0.0f};
};

class MenuMainCamera final : public engine::MonoBehaviour {
public:
    static constexpr const char* Asset = "Cameras/MenuCamera";
    static MenuMainCamera* Instance() { return _instance.Get(); }
    // The menu scene's camera object at the framings of the shipped content (the defaults when it is
    // missing or broken, with an error line).
    static MenuMainCamera* BuildMenuScene();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetDefault();
    // An index outside the list logs a warning and leaves the target.
    void SetFromPredefined(int index);
    void SetTarget(const engine::Vector3& position, const engine::Vector3& lookAt, float yOffset);

    std::vector<PositionAndLookAt> PredefinedPositions;
    engine::Vector3 start_position{0.0f};
    engine::Vector3 start_lookAt{0.0f};
    engine::Vector3 target_position{0.0f};
    engine::Vector3 target_lookAt{0.0f};
    float pos_smooth = 0.1f;
    float lookAt_smooth = 0.1f;
    bool IsRandomX = false;
    bool IsMinY = false;
    float MinY = 0.0f;

private:
    static inline engine::Ref<MenuMainCamera> _instance;
};

}  // namespace mx
