#pragma once
// The waiting cloud over a rider before the start: it grows in a while after the start and shrinks away
// when the rider confirms ready. The factor moves by frame time / duration each frame and the scale is
// the curve of the factor, so the curve shapes the pop.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/curves/AnimationCurve.h"
#include "src/race/start/IAwaitReadyCloud.h"

namespace mx {

class CloudButtpatchScaledRoot final : public engine::MonoBehaviour, public IAwaitReadyCloud {
public:
    CloudButtpatchScaledRoot();
    CloudButtpatchScaledRoot(const CloudButtpatchScaledRoot&) = default;

    void Start() override;
    void HideButtpatchCloud() override;

    float ScaleFactor() const { return _factor; }
    bool Hidden() const { return _hidden; }

    float _startShowOffsetTime = 2.0f;
    float _showHideDuration = 0.7f;
    engine::AnimationCurve _showHideCurve;

private:
    engine::Routine ShowAfterOffset();
    engine::Routine ScaleTo(float target);
    void ApplyScale();

    float _factor = 0.0f;
    bool _hidden = false;
};

}  // namespace mx
