#pragma once
// A trigger volume of the tutorial scene: any collider entering it raises EnterTriggerAction.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Collider;
}

namespace mx {

class TutorialCustomTrigger : public engine::MonoBehaviour {
public:
    TutorialCustomTrigger() = default;
    TutorialCustomTrigger(const TutorialCustomTrigger&) = default;

    engine::Event<> EnterTriggerAction;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace mx
