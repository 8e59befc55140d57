/*
 * Clamps surface values on the way in and blends those of two touching colliders, with one rule
 * chosen by rank and applied to both values.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// NaN and both infinities become 0, so an infinite bounciness is stored as 0, not 1.
float NonNegative(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}

// The rank is spelled out because the enum's numbers differ from it: there Minimum is 2 and
// Multiply is 1, yet Multiply outranks Minimum here.
int Priority(PhysicMaterialCombine c) {
    switch (c) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}
}  // namespace

PhysicMaterial::PhysicMaterial() : Object("PhysicMaterial") {}
PhysicMaterial::PhysicMaterial(std::string name) : Object(std::move(name)) {}

void PhysicMaterial::set_dynamicFriction(float v) {
    dynamicFriction_ = NonNegative(v);
}
void PhysicMaterial::set_staticFriction(float v) {
    staticFriction_ = NonNegative(v);
}
void PhysicMaterial::set_bounciness(float v) {
    bounciness_ = std::min(1.0f, NonNegative(v));
}

PhysicMaterialCombine PhysicMaterial::Dominant(PhysicMaterialCombine a, PhysicMaterialCombine b) {
    return Priority(a) >= Priority(b) ? a : b;
}

// With 0.2 under Minimum and 0.6 under Multiply, Multiply wins and the result is 0.12; swapping
// the two sides gives the same.
float PhysicMaterial::Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    switch (Dominant(ruleA, ruleB)) {
        case PhysicMaterialCombine::Average:
            return 0.5f * (a + b);
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return 0.5f * (a + b);
}

}  // namespace engine
