#pragma once
// What a Bullet collision object stands for; stored in its user pointer. Body objects carry the
// Rigidbody (their colliders are children of its compound shape); static and trigger objects carry
// their one Collider (and, for a trigger on a body, that body).
namespace engine {
class Rigidbody;
class Collider;
}  // namespace engine

namespace engine::detail {

struct ObjectTag {
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;
    bool trigger = false;
};

}  // namespace engine::detail
