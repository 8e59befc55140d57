#pragma once
// The FMX ramp choice of the sudden death: two buttons switch between the ramps (0 the standard, 1 the
// superkick) and move the ramp-bound objects onto the chosen one's depth; Next, or the panel's 10 s
// countdown, confirms and raises OnNextClick. The choice stays for the rest of the level. A track that
// marks no ramps of its own still offers both choices (nothing moves).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/race/IPathSelector.h"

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

    void SetCurrent() override { Switch(_currentPath); }
    void ShowPanel() override;
    void RandomSelect() override;
    int CurrentPath() const override { return _currentPath; }
    engine::Event<>& OnNextClick() override { return _onNextClick; }

    // Ramps to choose from: the track's own, else the standard and the superkick one.
    int PathCount() const;
    void Switch(int path);
    void Confirm();
    float CountdownLeft() const { return _countdownTimer; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    float _countdownTimer = -1.0f;
    int _currentPath = 0;
    engine::Event<> _onNextClick;
};

}  // namespace mx
