/*
 * Runs one flying unit through its phases, one switch case per frame, with the curves, durations
 * and target read from its RefillUIItem. Init fixes both ends of the path; then the unit grows,
 * travels, reports its landing to the view and to targetReached, and shrinks until it destroys
 * itself. scaleCoef serves both growing and shrinking, so it goes back to 0 in between.
 */
#include "src/account/economy/ui/RefillFlyItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/account/economy/ui/RefillUIItem.h"

namespace mx {

namespace {
// A duration of 0 ends its phase at once.
float Step(float duration) {
    // The result is the share of a phase that this frame covers: 0.02 s of a 0.5 s phase adds
    // 0.04. One step of 2.0 is enough to pass the > 1 tests in Update.
    return duration > 0.0f ? engine::Time::deltaTime() / duration : 2.0f;
}
}  // namespace

void RefillFlyItem::Update() {
    RefillUIItem* view = RefillUiItem.Get();
    if (view == nullptr) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Transform* t = transform();
    switch (CurRefillFlyItemState) {
        case RefillFlyItemState::Init:
            initialPosition = t->position();
            if (engine::Transform* target = view->_targetFlyItemTransform.Get()) {
                targetPosition = target->position();
            } else {
                // With no target the unit stays in place but still runs the phase and lands, so
                // targetReached is still called.
                targetPosition = initialPosition;
            }
            CurRefillFlyItemState = RefillFlyItemState::ScaleUp;
            break;
        case RefillFlyItemState::ScaleUp: {
            const float s = view->_flyItemScaleUpCurve.Evaluate(scaleCoef);
            t->set_localScale({s, s, s});
            scaleCoef += Step(view->_generateFlyItemsSpeed);
            if (scaleCoef > 1.0f) {
                scaleCoef = 0.0f;
                t->set_localScale({1, 1, 1});
                CurRefillFlyItemState = RefillFlyItemState::MoveToTarget;
            }
            break;
        }
        case RefillFlyItemState::MoveToTarget: {
            const float k = view->_flyItemSpeedCurve.Evaluate(posCoef);
            t->set_position(initialPosition + (targetPosition - initialPosition) * k);
            posCoef += Step(view->_moveFlyItemsSpeed);
            if (posCoef > 1.0f) {
                posCoef = 0.0f;
                // The curve was last read at a coefficient of 1 or less, so the unit is put
                // exactly on the target here.
                t->set_position(targetPosition);
                CurRefillFlyItemState = RefillFlyItemState::StartScaleDown;
            }
            break;
        }
        case RefillFlyItemState::StartScaleDown:
            view->TargetReached(this);
            CurRefillFlyItemState = RefillFlyItemState::ScaleDown;
            if (targetReached) targetReached(last);
            break;
        case RefillFlyItemState::ScaleDown: {
            const float s = view->_flyItemScaleDownCurve.Evaluate(scaleCoef);
            t->set_localScale({s, s, s});
            scaleCoef += Step(view->_takeoverFlyItemsSpeed);
            if (scaleCoef > 1.0f) engine::Object::Destroy(gameObject());
            break;
        }
    }
}

}  // namespace mx
