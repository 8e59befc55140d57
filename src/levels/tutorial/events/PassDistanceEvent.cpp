/*
 * Compares the rider's position with _startPosition once a frame until the gap reaches _distance.
 * StartEvent sets the goal and launches EventProgress, the virtual part that a derived step can
 * replace while keeping the rest.
 */
#include "src/levels/tutorial/events/PassDistanceEvent.h"

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Transform.h"
#include "src/levels/tutorial/TutorialController.h"

namespace mx {

// Leaves out untouched when it returns false, so callers keep the value they had.
bool PassDistanceEvent::RiderPosition(engine::Vector3& out) {
    const TutorialController* controller = TutorialController::Instance();
    const CoreMX* core = controller != nullptr ? controller->PlayerCore() : nullptr;
    const engine::Transform* t = core != nullptr ? core->GetTransform() : nullptr;
    if (t == nullptr) return false;
    out = t->position();
    return true;
}

void PassDistanceEvent::PreStartCacheEvent() {
    if (!_isOnceCachedStartPosition || isPreStartCached) return;
    RiderPosition(_startPosition);
    engine::Debug::Log(
        engine::Str("Start Position: (", _startPosition.x, ", ", _startPosition.y, ", ", _startPosition.z, ")"));
    isPreStartCached = true;
}

void PassDistanceEvent::StartEvent() {
    // The fraction is dropped: a _distance of 12.7 shows a goal of 12, while the loop still waits
    // for 12.7.
    ProgressMaxCount = static_cast<int>(_distance);
    StartCoroutine(EventProgress());
}

engine::Routine PassDistanceEvent::EventProgress() {
    _covered = 0.0f;
    if (!_isOnceCachedStartPosition) RiderPosition(_startPosition);
    while (_covered < _distance) {
        engine::Vector3 at;
        // Riding back lowers the value: 10 out and 4 back along a line reads 6.
        if (RiderPosition(at)) _covered = glm::distance(_startPosition, at);
        ProgressCount = static_cast<int>(_covered);
        // Reported before the check below, so the final value is sent too.
        ProgressEvent();
        if (_covered >= _distance) break;
        co_await engine::NextFrame{};
    }
    CompleteEvent();
}

}  // namespace mx
