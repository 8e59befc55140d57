#pragma once
// One scripted ride on the test track in the running engine: builds the track, spawns the rider
// template of a bike, wires it the way a level does (bike id, tuning getters) and puts a scripted
// rider and a ride watcher next to it, with the riding input open. A crashed rider is respawned the
// way a level does it: the session is the crash's respawn host while it lives, builds a new vehicle,
// asks it for the spawn correction and rides on with it. Closing the session closes the input gate and
// lets go of every key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace mx {

class CoreMX;
class ITuningSource;
class RideScript;
class RideStats;

class RideSession {
public:
    // Null, with an error line, when there is no running engine, no test track or no template for the
    // bike.
    static std::unique_ptr<RideSession> Start(const std::string& bikeId = "1975",
                                              std::shared_ptr<const ITuningSource> tuning = nullptr);
    // The same ride on whatever ground the scene already has (a built track): the rider spawned (and
    // respawned) at `spawn`, the script reading the ground's slope under x from `groundSlope`.
    static std::unique_ptr<RideSession> StartAt(const engine::Vector3& spawn, std::function<float(float)> groundSlope,
                                                const std::string& bikeId = "1975",
                                                std::shared_ptr<const ITuningSource> tuning = nullptr);
    ~RideSession();
    RideSession(const RideSession&) = delete;
    RideSession& operator=(const RideSession&) = delete;

    CoreMX* core() const;
    RideScript* script() const;
    RideStats* stats() const;
    engine::GameObject* vehicle() const;

    // Frames of the running engine until `seconds` of game time have passed.
    void Run(float seconds);

    // Each respawn: where the crash was seen and where the new vehicle's root was put.
    struct Respawn {
        float crashX = 0.0f;
        float crashPitch = 0.0f;
        engine::Vector3 position{0.0f};
    };
    const std::vector<Respawn>& respawns() const;
    // Called with the new vehicle after each respawn (the ride's script may ride differently from there).
    std::function<void(CoreMX&)> onRespawn;

private:
    class Host;
    RideSession() = default;
    // The respawn: a new vehicle of the same bike in place of the crashed one.
    void RespawnPlayer();
    bool Wire(engine::GameObject* vehicle);

    std::string bikeId_;
    engine::Vector3 spawn_{0.0f};
    std::shared_ptr<const ITuningSource> tuning_;
    std::shared_ptr<Host> host_;
    std::vector<Respawn> respawns_;
    engine::Ref<engine::GameObject> vehicle_;
    engine::Ref<CoreMX> core_;
    engine::Ref<RideScript> script_;
    engine::Ref<RideStats> stats_;
};

}  // namespace mx
