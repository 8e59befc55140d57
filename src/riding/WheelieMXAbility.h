#pragma once
// Recognises wheelies and stoppies. For now only the flag the core's start-boost kick reads; the
// recognition and its trick events come with the drive abilities.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class WheelieMXAbility : public engine::MonoBehaviour {
 public:
  WheelieMXAbility() = default;
  WheelieMXAbility(const WheelieMXAbility&) = default;

  bool IsWheelie() const { return _isWheelie; }

  void Awake() override;

  engine::Ref<CoreMX> _core;
  float delayDisable = 0.3f;
  bool _isWheelie = false;
  float _minAngle = 15.0f;
  float _minSpeed = 1.5f;
};

}  // namespace mx
