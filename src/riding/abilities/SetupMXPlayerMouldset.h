#pragma once
// Sits on a rider template and scales it to the applied bike before each spawn: the masses of the
// bike's bodies by "Mass" and the stiffness of the rider's hips by "MassRider". The template's own
// masses and hips spring are remembered the first time they are seen, so every later call scales from
// them, whatever bike was applied before.
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/riding/abilities/ICoreSetup.h"

namespace engine {
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine

namespace mx {

class SetupMXPlayerMouldset : public engine::MonoBehaviour, public ICoreSetup {
public:
    struct RigidbodyItem {
        float DefaultMass = 0.0f;  // the body's mass when first seen
        engine::Ref<engine::Rigidbody> Rigidbody;
    };

    SetupMXPlayerMouldset() = default;
    SetupMXPlayerMouldset(const SetupMXPlayerMouldset&) = default;

    // Percentages (100 keeps the template). A value that is not a positive number is logged and read as 100.
    void SetupMouldsetMass(float mass, float massRider) override;

    std::vector<RigidbodyItem> _rigidbodyItems;
    std::optional<float> defaultRiderMass;  // the hips drive's position spring as first seen
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    engine::Ref<engine::ConfigurableJoint> _hipsJoint;
};

}  // namespace mx
