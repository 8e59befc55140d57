#pragma once
// The ghosts of a track scene as the start sequence sees them (the replays code spawns them); null when
// the scene has no spawner. Each ghost carries its readiness component on its root.
#include <vector>

namespace engine {
class GameObject;
}

namespace mx {

class IGhostSpawner {
public:
    virtual ~IGhostSpawner() = default;
    static IGhostSpawner* Current();
    static void set_Current(IGhostSpawner* spawner);

    virtual std::vector<engine::GameObject*> SpawnedGhosts() const = 0;
};

}  // namespace mx
