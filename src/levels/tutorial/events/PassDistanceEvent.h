#pragma once
// The step that waits for the rider to cover a distance (straight-line, from the start position: the
// rider's position when the step first started with _isOnceCachedStartPosition, else at each attempt).
// The task list shows the metres covered.
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class PassDistanceEvent : public TutorialEvent {
public:
    PassDistanceEvent() = default;
    PassDistanceEvent(const PassDistanceEvent&) = default;

    float _distance = 0.0f;
    engine::Vector3 _startPosition{0.0f};
    bool _isOnceCachedStartPosition = false;

    void PreStartCacheEvent() override;
    void StartEvent() override;
    virtual engine::Routine EventProgress();

    TutorialInput ExpectedInput() const override { return {TutorialInput::Kind::Ride}; }
    bool CanStillComplete() const override { return HasLiveRider(); }
    const char* Kind() const override { return "PassDistanceEvent"; }

protected:
    // The rider's position; false when there is no rider.
    static bool RiderPosition(engine::Vector3& out);
    float _covered = 0.0f;
};

}  // namespace mx
