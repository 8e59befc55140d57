#pragma once
// Shared fixture of the ability tests: a fresh headless engine per test (one physics step per frame),
// the riding input and drive gate reset around each test, vehicles of bike "1975" with their
// abilities, a stand-in trick catalogue that records the tricks a vehicle starts and holds, and a
// recording body that stands in for the bike body where the rules are checked step by step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/MoveMXAbility.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/VehicleBody.h"
#include "src/riding/WheelMXTrigger.h"
#include "src/riding/RiderAnimation.h"
#include "src/riding/abilities/AbilityRiderTemplates.h"
#include "src/riding/abilities/ITrickIndexSource.h"
#include "src/riding/abilities/TrickIndexLink.h"
#include "tests/support/RecordingBody.h"
#include "tests/support/RidingFixture.h"

namespace abilitytest {

constexpr float kDt = mx::test::kRidingDt;

// The trick catalogue until the real one comes: names in a fixed order, their index their position.
class StandInTricks : public mx::ITrickIndexSource {
public:
    StandInTricks() {
        names = {"Wheelie",         "Stoppie",         "StraightJump",       "Frontflip",
                 "DoubleFrontflip", "TripleFrontflip", "QuadrupleFrontflip", "PentaFrontflip",
                 "Backflip",        "DoubleBackflip",  "TripleBackflip",     "QuadrupleBackflip",
                 "PentaBackflip"};
    }
    int GetTrickIndexByName(const std::string& trick) const override {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == trick) return static_cast<int>(i);
        return -1;
    }
    int GetTrickIndexByCategory(int, int) const override { return -1; }
    std::string NameOf(int index) const {
        return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "?";
    }
    std::vector<std::string> names;
};

// What a vehicle reported: started tricks in order, and held frames per trick.
struct TrickLog {
    std::vector<std::string> started;
    std::map<std::string, int> held;
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& s : started) n += s == name ? 1 : 0;
        return n;
    }
};

using RecordingBody = mx::test::RecordingBody;

class AbilitiesTest : public mx::test::RidingFixture {
protected:
    AbilitiesTest() : RidingFixture("mx_riding_abilities_persistent", &mx::AbilityRiderTemplates::InstallDefaults) {}

    void SetUp() override {
        RidingFixture::SetUp();
        tricks = std::make_shared<StandInTricks>();
    }
    void ResetInput() override {
        mx::test::ResetRidingInput();
        mx::MoveMXAbility::set_DriveGate(nullptr);
    }

    // A vehicle of bike "1975" at `position` (its root), woken, wired with the bike id and the stand-in
    // catalogue, its tricks recorded in `log`.
    mx::CoreMX* Spawn(const engine::Vector3& position, float pitchDegrees = 0.0f) {
        mx::CoreMX* core = mx::test::SpawnBike1975(position, pitchDegrees);
        if (core == nullptr) return nullptr;
        mx::TrickIndexLink::Link(*core, tricks);
        Record(core);
        return core;
    }

    void Record(mx::CoreMX* core) {
        // The rider animation sits above the abilities: these vehicles get the part of it the core and
        // the wheelie report held tricks through.
        if (!core->_animation) core->_animation = core->gameObject()->AddComponent<mx::RiderAnimation>();
        auto source = tricks;
        TrickLog* out = &trickLog;
        core->AddStartTrickEvent(
            engine::Delegate<void(int)>::Lambda([source, out](int i) { out->started.push_back(source->NameOf(i)); }));
        core->AddTrickFixHoldedEvent(
            engine::Delegate<void(int)>::Lambda([source, out](int i) { ++out->held[source->NameOf(i)]; }));
    }

    std::shared_ptr<StandInTricks> tricks;
    TrickLog trickLog;
};

// A vehicle whose physics stands still: the wheel sensors say what touches, the test sets the riding
// flags itself, and a recording body takes the forces.
class DriveRules : public AbilitiesTest {
protected:
    void SetUp() override {
        AbilitiesTest::SetUp();
        engine::Physics::set_autoSimulation(false);
        core = Spawn({0.0f, 5.0f, 0.0f});
        ASSERT_NE(core, nullptr);
        core->AI = true;
        body = std::make_shared<RecordingBody>();
        core->set_body(body);
        Steps(1);
    }
    void SetGround(bool rear, bool front) {
        core->_ground->RearWheel()->IsGrounded = rear;
        core->_ground->FrontWheel()->IsGrounded = front;
        Steps(1);  // the ground controller takes the sensors in
    }
    void SetFlags(bool accel, bool brake, bool back, bool forward) {
        core->isAccelButtonPressed = accel;
        core->isStopButtonPressed = brake;
        core->isMassBackButtonPressed = back;
        core->isMassForwardButtonPressed = forward;
    }
    // One step with a clean record of the body's forces.
    void Step() {
        body->calls.clear();
        Steps(1);
    }
    mx::CoreMX* core = nullptr;
    std::shared_ptr<RecordingBody> body;
};

}  // namespace abilitytest
