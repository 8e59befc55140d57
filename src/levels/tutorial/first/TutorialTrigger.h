#pragma once
// A lesson trigger of the scripted first tutorial: raises OnTrigger when a collider of a layer in
// maskMotorcycle enters its volume.
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Collider;
}

namespace mx {

class TutorialTrigger : public engine::MonoBehaviour {
public:
    TutorialTrigger() = default;
    TutorialTrigger(const TutorialTrigger&) = default;

    engine::LayerMask maskMotorcycle;
    engine::Event<> OnTrigger;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace mx
