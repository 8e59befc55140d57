#pragma once
// A refill timer's view in the top bar: the countdown, the amount to come, a fill, and the fly-in of
// the refilled units. Hidden while its timer has nothing to count down.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/account/economy/IRefillView.h"

namespace mx {

class RefillFlyItem;

class RefillUIItem : public engine::MonoBehaviour, public IRefillView {
public:
    static constexpr float GenerateInterval = 0.15f;

    // Scene fields.
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::Text> ValueText;
    engine::Ref<engine::Image> FilledImage;
    engine::Ref<RefillFlyItem> _flyItemMouldset;
    engine::Ref<engine::Transform> _targetFlyItemTransform;
    engine::AnimationCurve _flyItemScaleUpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _flyItemScaleDownCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    engine::AnimationCurve _flyItemSpeedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _generateFlyItemsSpeed = 0.5f;
    float _moveFlyItemsSpeed = 2.0f;
    float _takeoverFlyItemsSpeed = 0.5f;
    engine::Ref<engine::Transform> _scaledTransformSource;
    engine::Ref<engine::Transform> _scaledTransformDestination;
    float _sourceScaleSpeed = 1.0f;
    float _destinationScaleSpeed = 1.0f;
    float _sourceScaleCoefCurrent = 1.0f;
    float _sourceScaleCoefTarget = 1.0f;
    float _destinationScaleCoefCurrent = 1.0f;
    float _destinationScaleCoefTarget = 1.0f;

    // IRefillView
    void Init(RefillTimer* timer) override { _timer = timer; }
    bool IsActiveInScene() const override;
    void Show() override;
    void Hide() override;
    void SetValueText(const std::string& text) override;
    void UpdateTimerText(std::int64_t remainingMs, float refillMinutes) override;
    void ProcessRefill(int amount, std::function<void(bool)> arrived) override;

    // Countdown text (at most one change a second) and the fill of the whole refill time.
    void UpdateTimerText(std::optional<std::int64_t> remainingMs, double secondsRemaining);
    void GenerateItem(bool isLast, std::function<void(bool)> callback);
    void StartProcessRefill(int amount, std::function<void(bool)> callback) {
        ProcessRefill(amount, std::move(callback));
    }
    void TargetReached(RefillFlyItem* item);

    // The source and destination bumps relax toward 1.
    void Update() override;

    RefillTimer* timer() const { return _timer; }
    std::optional<std::int64_t> latestSetted() const { return _latestSetted; }

private:
    engine::Routine ProcessRefillRoutine(int amount, std::function<void(bool)> callback);

    RefillTimer* _timer = nullptr;
    std::vector<engine::Ref<RefillFlyItem>> _flying;
    std::optional<std::int64_t> _latestSetted;  // milliseconds last shown
    float _refillMinutes = 0.0f;
};

}  // namespace mx
