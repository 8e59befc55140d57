#pragma once
// The visual model of a vehicle and its stick rigs. The bikes have no art of their own yet: a bike's rider
// template serves as its model, instantiated without joints or behaviours, its bodies kinematic, its shapes on
// the visual layer that touches nothing, so the model only shows and never acts on the physics.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Template;
}

namespace mx {

class StickRig;

class RigVisualModel {
public:
    RigVisualModel() = delete;
    // Null when the template does not instantiate.
    static engine::GameObject* Instantiate(const engine::Template& model, engine::Transform* parent);
    // The stick rig is added while the instance is inactive, so it wakes with its links set.
    static StickRig* Stick(engine::GameObject* instance, engine::Transform* physical, engine::Transform* visual);

    // What one assembly found and built.
    struct Rigs {
        engine::Transform* physicalJack = nullptr;
        engine::Transform* physicalBike = nullptr;
        engine::Transform* visualJack = nullptr;
        engine::Transform* visualBike = nullptr;
        StickRig* riderStick = nullptr;
        StickRig* bikeStick = nullptr;
    };
    // The physical rigs under `physical` (searched from physicalDepth), the model instantiated under
    // `meshParent` in place of the previous `instance`, its rigs, and a stick rig for the rider and for the
    // bike; false, logged, when a rig is missing or the model does not instantiate.
    static bool Assemble(const engine::Template& model, const std::string& modelId, engine::Transform* physical,
                         engine::Transform* meshParent, const std::string& rigJack, const std::string& rigBike,
                         int physicalDepth, engine::Ref<engine::GameObject>& instance, Rigs& rigs);
};

}  // namespace mx
