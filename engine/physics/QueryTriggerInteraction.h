#pragma once
namespace engine {

// Whether a query sees trigger colliders; UseGlobal reads Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
