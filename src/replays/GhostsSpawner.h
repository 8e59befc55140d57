#pragma once
// The opponent's ghost of each race of a series. At every race (re)start the previous ghost goes and,
// when the race scenario wants one (in FMX only in the ghost's turn) and the match entry left ghost
// data, exactly one is made on the replay slot of the race: beside the start, `StepBetween` deep in MX
// and SX, 0.5 in front of the start in FMX (the player rides 0.5 behind), level with it on the chosen
// ramp's run in the FMX sudden death. The first ghost of a scene is dressed from the opponent's
// customization keys first (the override table is emptied again on every path); every ghost starts
// riding when the race starts. Without ghost data no ghost is made.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/race/IGhostSpawner.h"

namespace mx {

class ReplayPlayer;
class TrackLevelInfo;

class GhostsSpawner final : public engine::MonoBehaviour, public IGhostSpawner {
public:
    GhostsSpawner() = default;
    GhostsSpawner(const GhostsSpawner&) = default;

    static GhostsSpawner* Instance();

    // The replay slot and the depth offset of a race's ghost.
    struct Placement {
        int slot = 0;
        float depth = 0.0f;
    };
    static Placement PlacementOf(const TrackLevelInfo& series, int chosenPath, float stepBetween);

    // The depth between the start and the ghost outside FMX, so the two never hide each other.
    float StepBetween = 1.5f;
    // The ghost body's box as it falls or coasts (a bike with its rider).
    engine::Vector3 BodySize{1.8f, 1.2f, 0.6f};
    float l_offset = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> AddedGhosts;
    bool _isAssigned = false;

    // IGhostSpawner
    std::vector<engine::GameObject*> SpawnedGhosts() const override;
    void DestroyAllGhosts() override { DestroyAll(); }
    std::string FirstGhostNickname() const override;
    engine::Transform* FirstGhostBody() const override;
    // Raised when a spawn is done, with or without a ghost.
    engine::Event<>& OnInstantiateGhosts() override { return _onInstantiateGhosts; }

    void CheckSpawn();
    void DestroyAll();
    ReplayPlayer* Ghost() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Spawn();
    engine::Routine ListenForRaceStart();
    void OnRaceStarted();
    engine::GameObject* Template();
    engine::GameObject* BuildGhost() const;

    engine::Ref<engine::GameObject> _mould;
    engine::Event<> _onInstantiateGhosts;
    bool _listening = false;
    static inline engine::Ref<GhostsSpawner> _instance;
};

}  // namespace mx
