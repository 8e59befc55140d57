#pragma once
// Shared fixture of the riding tests: a fresh headless engine per test (one physics step per frame),
// the riding input reset around each test, vehicles spawned from the registered rider template, and a
// recording body that stands in for the bike body where the core's arithmetic is checked.
#include <gtest/gtest.h>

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
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/VehicleBody.h"
#include "src/riding/WheelMXTrigger.h"
#include "tests/support/RecordingBody.h"

namespace ridetest {

constexpr float kDt = 0.02f;

using RecordingBody = mx::test::RecordingBody;

class RidingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings s;
        s.logToConsole = false;
        s.frameDeltaTime = kDt;
        s.persistentDataPath = ::testing::TempDir() + "mx_riding_persistent";
        log = std::make_unique<engine::LogCapture>();
        rt = std::make_unique<engine::Runtime>(s);
        ResetInput();
        mx::RidingLayers::Install();
        mx::RiderTemplates::InstallDefaults();
    }
    void TearDown() override {
        ResetInput();
        rt.reset();
        log.reset();
    }
    static void ResetInput() {
        mx::UIGameInputHandler::set_IsInput(false);
        mx::UIGameInputHandler::set_TrickAvailability(nullptr);
        mx::CrashMXController::HasLatestCrashPosition = false;
        engine::Input::Reset();
    }

    void Steps(int n) { rt->RunFrames(n, kDt); }

    // A vehicle of bike "1975" at `position` (its root), woken and wired with the bike id.
    mx::CoreMX* Spawn(const engine::Vector3& position, float pitchDegrees = 0.0f) {
        auto tpl = mx::RiderTemplates::Find("1975");
        if (!tpl) return nullptr;
        const engine::Quaternion q = engine::QuaternionMath::Euler(0.0f, 0.0f, pitchDegrees);
        engine::GameObject* root = engine::Object::Instantiate(*tpl, position, q);
        mx::CoreMX* core = root ? root->GetComponentInChildren<mx::CoreMX>() : nullptr;
        if (core) core->set_Id("1975");
        return core;
    }

    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace ridetest
