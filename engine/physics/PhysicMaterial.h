#pragma once
// Surface properties of colliders: friction and bounciness with their combine rules. One material may
// be shared by many colliders; changes take effect at the next physics step for every collider using it.
#include <string>

#include "engine/core/Object.h"
#include "engine/physics/PhysicMaterialCombine.h"

namespace engine {

class PhysicMaterial : public Object {
public:
    PhysicMaterial();
    explicit PhysicMaterial(std::string name);
    PhysicMaterial(const PhysicMaterial& other) = default;

    // Values below 0 are stored as 0; bounciness is kept within 0..1.
    float dynamicFriction() const { return dynamicFriction_; }
    void set_dynamicFriction(float v);
    float staticFriction() const { return staticFriction_; }
    void set_staticFriction(float v);
    float bounciness() const { return bounciness_; }
    void set_bounciness(float v);
    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    void set_frictionCombine(PhysicMaterialCombine c) { frictionCombine_ = c; }
    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
    void set_bounceCombine(PhysicMaterialCombine c) { bounceCombine_ = c; }

    // The value two touching colliders use: the rule of higher priority applies to both values.
    static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);
    static PhysicMaterialCombine Dominant(PhysicMaterialCombine a, PhysicMaterialCombine b);

    // What a collider without a material uses.
    static constexpr float kDefaultFriction = 0.6f;
    static constexpr float kDefaultBounciness = 0.0f;

private:
    float dynamicFriction_ = kDefaultFriction;
    float staticFriction_ = kDefaultFriction;
    float bounciness_ = kDefaultBounciness;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
