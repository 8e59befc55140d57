#pragma once
// The FMX ramp choice of the sudden death: two buttons switch between the ramps (0 the standard, 1 the
// superkick) and move the ramp-bound objects onto the chosen one's depth; Next, or the panel's 10 s
// countdown, confirms and raises OnNextClick. The choice stays for the rest of the level. A track that
// marks no ramps of its own still offers both choices (nothing moves). The ramp scenery camera, when
// the scene has one, frames each pick and, once the confirmed turn's rider is spawned, glides into that
// rider's follow camera and hides.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/race/IPathSelector.h"
#include "src/levels/IRampCamera.h"

namespace mx {

class PathSelector : public engine::MonoBehaviour, public IPathSelector {
public:
    static constexpr float kCountdownSeconds = 10.0f;
    static constexpr int kRampChoices = 2;

    PathSelector() = default;
    PathSelector(const PathSelector&) = default;

    std::vector<engine::Ref<engine::Transform>> _paths;
    std::vector<engine::Ref<engine::Transform>> _movableObjects;
    engine::Ref<engine::Button> _path1Button;
    engine::Ref<engine::Button> _path2Button;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Text> _continueTimer;
    // The ramp scenery camera; none in a scene without one.
    std::shared_ptr<IRampCamera> _cameraMotion;

    void SetCurrent() override { Switch(_currentPath); }
    void ShowPanel() override;
    void RandomSelect() override;
    int CurrentPath() const override { return _currentPath; }
    engine::Event<>& OnNextClick() override { return _onNextClick; }

    // Ramps to choose from: the track's own, else the standard and the superkick one.
    int PathCount() const;
    void Switch(int path);
    // A ramp button: switches and frames that ramp.
    void Select(int path);
    void Confirm();
    float CountdownLeft() const { return _countdownTimer; }
    bool IsNeedMoveToPlayer() const { return _isNeedMoveToPlayer; }
    // A ramp's camera pose (0 standard, 1 superkick) for the scenery camera's anchor; other paths do nothing.
    void SetCameraMotionTransform(int path, engine::Transform* pose);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPlayerSpawned();
    engine::Routine MoveCameraToPlayer();
    float _countdownTimer = -1.0f;
    int _currentPath = 0;
    bool _isNeedMoveToPlayer = false;
    bool _listeningSpawns = false;
    engine::Event<> _onNextClick;
};

}  // namespace mx
