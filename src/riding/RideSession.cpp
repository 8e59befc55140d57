/*
 * Sets up a scripted ride, replaces the vehicle after a crash and takes everything down again.
 * Start makes sure the test track exists and hands over to StartAt, which creates a driver object
 * for the script and the stats, spawns the bike's template and registers a respawn host. Wire is
 * the shared step that both StartAt and RespawnPlayer send a fresh vehicle through. The driver
 * object outlives each vehicle, so script and stats carry on across respawns and are only pointed
 * at the new core.
 */
#include "src/riding/RideSession.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/IRespawnHost.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideStats.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingTuningDefaults.h"
#include "src/riding/TestTrack.h"
#include "src/riding/TuningLink.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

// Passes the crash controller's respawn call on to the session, whose RespawnPlayer is private but
// open to this nested class. The back pointer is raw, so the host must be unregistered before the
// session goes, which the destructor does.
class RideSession::Host : public IRespawnHost {
public:
    explicit Host(RideSession* session) : session_(session) {}
    void RespawnPlayer() override { session_->RespawnPlayer(); }

private:
    RideSession* session_;
};

std::unique_ptr<RideSession> RideSession::Start(const std::string& bikeId,
                                                std::shared_ptr<const ITuningSource> tuning) {
    if (engine::Runtime::Current() == nullptr) {
        engine::Debug::LogError("RideSession: no running engine");
        return nullptr;
    }
    // A track already in the scene is reused; Build runs only when Find comes back empty.
    if (engine::GameObject::Find("TestTrack") == nullptr && TestTrack::Build() == nullptr) {
        engine::Debug::LogError("RideSession: no test track to ride on");
        return nullptr;
    }
    auto session = StartAt(
        TestTrack::SpawnPosition(), [](float x) { return TestTrack::SlopeAt(x); }, bikeId, std::move(tuning));
    // Only the test track supplies a ground height. A ride begun through StartAt has none unless
    // the caller sets it on the script, and the script then tries every flip.
    if (session) session->script()->groundHeight = [](float x) { return std::optional<float>(TestTrack::HeightAt(x)); };
    return session;
}

std::unique_ptr<RideSession> RideSession::StartAt(const engine::Vector3& spawn, std::function<float(float)> groundSlope,
                                                  const std::string& bikeId,
                                                  std::shared_ptr<const ITuningSource> tuning) {
    if (engine::Runtime::Current() == nullptr) {
        engine::Debug::LogError("RideSession: no running engine");
        return nullptr;
    }
    // Must come before Find, since this is what registers the templates of the content's bikes.
    RiderTemplates::InstallDefaults();
    std::shared_ptr<engine::Template> tpl = RiderTemplates::Find(bikeId);
    if (!tpl) {
        engine::Debug::LogError("RideSession: no rider template for bike \"" + bikeId + "\"");
        return nullptr;
    }
    std::unique_ptr<RideSession> session(new RideSession());
    session->bikeId_ = bikeId;
    session->spawn_ = spawn;
    // The source is kept in the session because each respawned vehicle is linked to it again.
    session->tuning_ = tuning ? tuning : std::make_shared<RidingTuningDefaults>();
    engine::GameObject* driver = engine::GameObject::Create("RideDriver");
    session->script_ = driver->AddComponent<RideScript>();
    session->script_->groundSlope = std::move(groundSlope);
    session->stats_ = driver->AddComponent<RideStats>();
    // Wire calls Drive on the script, so script_ has to be set by now. When it fails it has
    // already dealt with the vehicle, which leaves only the driver to destroy here.
    if (!session->Wire(engine::Object::Instantiate(*tpl, spawn, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)))) {
        engine::Object::Destroy(driver);
        return nullptr;
    }
    session->stats_->Watch(session->core_.Get());
    session->host_ = std::make_shared<Host>(session.get());
    CrashMXController::set_RespawnHost(session->host_);
    // Input opens last, once the vehicle is wired, watched and has a respawn host.
    UIGameInputHandler::set_IsInput(true);
    return session;
}

// Takes charge of the vehicle: one without a core is destroyed here and false returned, so callers
// have nothing to clean up. Null is accepted and fails the same way. The members change only on
// success.
bool RideSession::Wire(engine::GameObject* vehicle) {
    CoreMX* core = vehicle ? vehicle->GetComponentInChildren<CoreMX>() : nullptr;
    if (core == nullptr) {
        engine::Debug::LogError("RideSession: the rider template of bike \"" + bikeId_ + "\" has no vehicle core");
        if (vehicle) engine::Object::Destroy(vehicle);
        return false;
    }
    // Wired as a level wires a fresh vehicle, before its first physics step.
    core->set_Id(bikeId_);
    TuningLink::Link(*core, tuning_);
    vehicle_ = vehicle;
    core_ = core;
    script_->Drive(core);
    return true;
}

void RideSession::RespawnPlayer() {
    // Looked up before anything is destroyed, so that without a template the crashed vehicle
    // simply stays.
    std::shared_ptr<engine::Template> tpl = RiderTemplates::Find(bikeId_);
    if (!tpl) return;
    Respawn r;
    // The crash values come from the stats, which still watch the old vehicle at this point.
    if (const RideStats* s = stats_.Get()) {
        r.crashX = s->CrashX();
        r.crashPitch = s->CrashPitch();
    }
    // As the level does it: input open again, the crashed vehicle gone, a new one at the template's
    // place, then lifted to the stored crash position.
    UIGameInputHandler::set_IsInput(true);
    if (engine::GameObject* old = vehicle_.Get()) engine::Object::Destroy(old);
    if (!Wire(engine::Object::Instantiate(*tpl, spawn_, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)))) return;
    // The correction moves the vehicle, so the recorded position and the new start of the distance
    // are both taken after it.
    core_->SpawnCorrection();
    r.position = vehicle_->transform()->position();
    stats_->Watch(core_.Get());  // the distance after the respawn counts from where it was put
    respawns_.push_back(r);
    // Called last, so the callback already finds this respawn in respawns() and the stats watching
    // the new vehicle.
    if (onRespawn) onRespawn(*core_.Get());
}

const std::vector<RideSession::Respawn>& RideSession::respawns() const {
    return respawns_;
}

// Also runs when StartAt gives up halfway; host_ is still empty then and the registered host is
// left alone.
RideSession::~RideSession() {
    // A host registered after this session (a level) stays.
    if (host_ && CrashMXController::RespawnHost() == host_) CrashMXController::set_RespawnHost({});
    UIGameInputHandler::set_IsInput(false);
    if (RideScript* s = script_.Get()) s->set_enabled(false);  // lets go of its keys
    engine::Input::Reset();
}

CoreMX* RideSession::core() const {
    return core_.Get();
}
RideScript* RideSession::script() const {
    return script_.Get();
}
RideStats* RideSession::stats() const {
    return stats_.Get();
}
engine::GameObject* RideSession::vehicle() const {
    return vehicle_.Get();
}

void RideSession::Run(float seconds) {
    // Does nothing when no engine is running.
    if (engine::Runtime* rt = engine::Runtime::Current()) rt->RunFor(seconds);
}

}  // namespace mx
