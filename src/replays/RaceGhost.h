#pragma once
// The one ghost of a race: at every race (re)start the previous ghost goes and, when the race wants a
// ghost and the match entry left ghost data, a new one stands beside the start with its readiness and
// its replay player; it starts riding its record at the green light. Without ghost data the race has
// no ghost.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/race/IGhostSpawner.h"

namespace mx {

class ReplayPlayer;

class RaceGhost final : public engine::MonoBehaviour, public IGhostSpawner {
public:
    RaceGhost() = default;
    RaceGhost(const RaceGhost&) = default;

    // How far behind the player's lane (depth) the ghost rides, so the two never hide each other.
    float DepthOffset = 1.5f;
    // The ghost body's box as it falls or coasts (a bike with its rider).
    engine::Vector3 BodySize{1.8f, 1.2f, 0.6f};

    std::vector<engine::GameObject*> SpawnedGhosts() const override;
    void DestroyAllGhosts() override;
    std::string FirstGhostNickname() const override;
    engine::Transform* FirstGhostBody() const override;
    engine::Event<>& OnInstantiateGhosts() override { return _onInstantiateGhosts; }
    ReplayPlayer* Ghost() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Respawn();
    void OnRaceStarted();

    engine::Ref<engine::GameObject> _ghost;
    engine::Event<> _onInstantiateGhosts;
    bool _listening = false;
};

}  // namespace mx
