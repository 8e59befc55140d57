#pragma once
// Tips the crashed bike onto its side: a single twist of the freed body when the vehicle crashes.
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace mx {

class DropVehicleToSide : public engine::MonoBehaviour {
public:
    DropVehicleToSide() = default;
    DropVehicleToSide(const DropVehicleToSide&) = default;

    void Start() override;
    void CrashCollisionHandled();

    engine::Ref<engine::Rigidbody> Vehicle;
    engine::Vector3 torque{0.0f};
};

}  // namespace mx
