#pragma once
// One scripted ride on the test track in the running engine: builds the track, spawns the rider
// template of a bike, wires it the way a level does (bike id, tuning getters) and puts a scripted
// rider and a ride watcher next to it, with the riding input open. Closing the session closes the
// input gate and lets go of every key.
#include <memory>
#include <string>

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
    ~RideSession();
    RideSession(const RideSession&) = delete;
    RideSession& operator=(const RideSession&) = delete;

    CoreMX* core() const;
    RideScript* script() const;
    RideStats* stats() const;
    engine::GameObject* vehicle() const;

    // Frames of the running engine until `seconds` of game time have passed.
    void Run(float seconds);

private:
    RideSession() = default;
    engine::Ref<engine::GameObject> vehicle_;
    engine::Ref<CoreMX> core_;
    engine::Ref<RideScript> script_;
    engine::Ref<RideStats> stats_;
};

}  // namespace mx
