#pragma once
// A stretch of track inside which wheelies and stoppies score. The rider counts as inside from a
// margin before the box to the same margin past it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace mx {

class WheelieBox : public engine::MonoBehaviour {
public:
    bool _isInside = false;
    float _playerOffset = 0.8f;
    engine::Ref<engine::BoxCollider> _box;  // the box on this node, taken at start

    void Start() override;
    void Update() override;
    void SetInside(bool inside);
};

}  // namespace mx
