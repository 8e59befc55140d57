#pragma once
// The spawn of the player's rider, one routine for a race's level manager and for the tutorial: the
// applied bike's rider template at the spawn point, its vehicle core wired to the tuning, the scoring
// and the scene's trick catalogue, its masses from the bike's tuning, its readiness for the start, its
// crash handed to the owner, and the visual model that follows its physical rig ("PlayerVisual", built
// outside the vehicle's hierarchy so nothing that searches the vehicle finds the model's parts).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;
class IScoreLevelHost;
class ScoreController;

class PlayerSpawn {
public:
    PlayerSpawn() = delete;

    struct Request {
        engine::GameObject* mouldset = nullptr;  // the spawn point, hidden once the rider stands
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        ScoreController* score = nullptr;
        IScoreLevelHost* levelHost = nullptr;  // handed to the scene's score setup
        std::function<void()> onCrash;
        bool randomStartAnimation = false;  // a rider that starts without the race's start sequence
        const char* who = "Level";          // how the logs name the owner
    };
    struct Spawned {
        engine::Ref<engine::GameObject> rider;
        engine::Ref<CoreMX> core;
        engine::Ref<engine::GameObject> visual;
    };

    // Fills `spawned` as it goes (the rider and core are the owner's before the rider wakes); false, with
    // nothing kept and logged, when the bike has no template or its rider no vehicle core.
    static bool Spawn(const Request& request, Spawned& spawned);
    // Destroys what a spawn built and clears it.
    static void Destroy(Spawned& spawned);

    // The bike the player rides ("1975" without the bike selection).
    static std::string AppliedBike();
    // Scales a spawned vehicle to the bike's tuning masses ("Mass", "MassRider"; 100 when missing).
    static void SetupRiderMass(engine::GameObject* rider, const std::string& bikeId);
    // A spawned rider's trick checks, trick names and jump close wired to the scene's catalogue and scoring.
    static void WireRiderScoring(CoreMX& core, ScoreController* score);

private:
    static engine::GameObject* BuildVisual(engine::GameObject* rider, const std::string& bikeId);
};

}  // namespace mx
