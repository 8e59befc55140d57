#pragma once
// The ghosts of a track scene as the start sequence sees them (the replays code spawns them); null when
// the scene has no spawner. Each ghost carries its readiness component on its root.
#include <string>
#include "engine/core/Event.h"
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace mx {

class IGhostSpawner {
public:
    virtual ~IGhostSpawner() = default;
    static IGhostSpawner* Current();
    static void set_Current(IGhostSpawner* spawner);

    virtual std::vector<engine::GameObject*> SpawnedGhosts() const = 0;
    // Destroys every spawned ghost (an FMX prepare clears the track for the next turn).
    virtual void DestroyAllGhosts() = 0;
    // The body the first spawned ghost's record moves; null when none is spawned.
    virtual engine::Transform* FirstGhostBody() const = 0;
    // Raised after the ghosts of a (re)started race have been spawned.
    virtual engine::Event<>& OnInstantiateGhosts() = 0;
    // The nickname stored with the first spawned ghost's replay; empty when none is spawned.
    virtual std::string FirstGhostNickname() const = 0;
};

}  // namespace mx
