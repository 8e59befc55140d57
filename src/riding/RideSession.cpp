#include "src/riding/RideSession.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideStats.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingTuningDefaults.h"
#include "src/riding/TestTrack.h"
#include "src/riding/TuningLink.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

std::unique_ptr<RideSession> RideSession::Start(const std::string& bikeId,
                                                std::shared_ptr<const ITuningSource> tuning) {
    if (engine::Runtime::Current() == nullptr) {
        engine::Debug::LogError("RideSession: no running engine");
        return nullptr;
    }
    if (engine::GameObject::Find("TestTrack") == nullptr && TestTrack::Build() == nullptr) {
        engine::Debug::LogError("RideSession: no test track to ride on");
        return nullptr;
    }
    RiderTemplates::InstallDefaults();
    std::shared_ptr<engine::Template> tpl = RiderTemplates::Find(bikeId);
    if (!tpl) {
        engine::Debug::LogError("RideSession: no rider template for bike \"" + bikeId + "\"");
        return nullptr;
    }
    engine::GameObject* vehicle =
        engine::Object::Instantiate(*tpl, TestTrack::SpawnPosition(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    CoreMX* core = vehicle ? vehicle->GetComponentInChildren<CoreMX>() : nullptr;
    if (core == nullptr) {
        engine::Debug::LogError("RideSession: the rider template of bike \"" + bikeId + "\" has no vehicle core");
        if (vehicle) engine::Object::Destroy(vehicle);
        return nullptr;
    }
    // Wired as a level wires a fresh vehicle, before its first physics step.
    core->set_Id(bikeId);
    TuningLink::Link(*core, tuning ? tuning : std::make_shared<RidingTuningDefaults>());

    engine::GameObject* driver = engine::GameObject::Create("RideDriver");
    auto* script = driver->AddComponent<RideScript>();
    script->Drive(core);
    script->groundSlope = [](float x) { return TestTrack::SlopeAt(x); };
    auto* stats = driver->AddComponent<RideStats>();
    stats->Watch(core);

    std::unique_ptr<RideSession> session(new RideSession());
    session->vehicle_ = vehicle;
    session->core_ = core;
    session->script_ = script;
    session->stats_ = stats;
    UIGameInputHandler::set_IsInput(true);
    return session;
}

RideSession::~RideSession() {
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
    if (engine::Runtime* rt = engine::Runtime::Current()) rt->RunFor(seconds);
}

}  // namespace mx
