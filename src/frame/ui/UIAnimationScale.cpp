/*
 * Plays one delayed scale tween per request on its own transform, killing what runs there first so
 * that the latest request wins.
 */
#include "src/frame/ui/UIAnimationScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace mx {

void UIAnimationScale::Show(UIChildMotion* /*panel*/) {
    engine::Transform* t = transform();
    engine::DOTween::Kill(t);  // a hide still running would fight the show
    // Set before the delay starts, so the object waits at scaleStart.
    t->set_localScale(engine::Vector3(scaleStart));
    engine::DOScale(t, scaleShow, durationShow)->SetEase(easeShow)->SetLoops(1)->SetDelay(delayShow);
}

void UIAnimationScale::Hide(UIChildMotion* /*panel*/) {
    engine::Transform* t = transform();
    engine::DOTween::Kill(t);
    // No start scale is set, so an interrupted show shrinks from wherever it stood.
    engine::DOScale(t, scaleHide, durationHide)->SetEase(easeHide)->SetLoops(1)->SetDelay(delayHide);
}

}  // namespace mx
