#pragma once
// On the rider's animator object: the animation event "AnimationEvenCalled" (the finish poses send
// their number) raised as EventCalled for the scene to listen to.
#include "engine/core/MonoBehaviour.h"
#include "src/frame/HelperEvents.h"

namespace mx {

class AnimationEventCatcher : public engine::MonoBehaviour {
public:
    AnimationEventCatcher() { RegisterMethod("AnimationEvenCalled", &AnimationEventCatcher::AnimationEvenCalled); }
    AnimationEventCatcher(const AnimationEventCatcher&) = default;

    void AnimationEvenCalled(int value) { EventCalled.Invoke(value); }

    Helper::IntVantraEvent EventCalled;
};

}  // namespace mx
