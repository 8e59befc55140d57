#pragma once
// A respawn zone on a track: crashes within `Length` before the point (or after it, when it respawns
// to the left) bring the rider back on the point instead of where the crash happened.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace mx {

class RespawnPoint : public engine::MonoBehaviour {
public:
    RespawnPoint() = default;
    RespawnPoint(const RespawnPoint&) = default;

    // The x of the length object's local scale; 0 without one.
    float Length() const;
    bool RespawnToLeft() const { return _respawnToLeft; }
    // Whether a crash at `crashX` falls in this zone (0 < distance <= Length, measured towards the point).
    bool Covers(float crashX) const;

    void Awake() override;

    engine::Ref<engine::Transform> _lengthObject;
    bool _respawnToLeft = false;
    engine::Ref<engine::GameObject> _zoneMesh;  // the zone's picture for laying out tracks
};

}  // namespace mx
