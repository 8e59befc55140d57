#pragma once
// What the riding, ability and ride-scoring suites share: the riding input reset around each test,
// bike "1975" spawned from its registered rider template, and a fresh headless engine per test with
// one physics step per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx::test {

constexpr float kRidingDt = 0.02f;

// The riding input's statics back at their defaults, so no test sees the last one's input.
inline void ResetRidingInput() {
    mx::UIGameInputHandler::set_IsInput(false);
    mx::UIGameInputHandler::set_TrickAvailability(nullptr);
    mx::CrashMXController::ClearLatestCrashPosition();
    mx::CrashMXController::set_RespawnHost({});
    engine::Input::Reset();
}

// A vehicle of bike "1975" at `position` (its root), woken and wired with the bike id; null when the
// template is not registered.
inline mx::CoreMX* SpawnBike1975(const engine::Vector3& position, float pitchDegrees = 0.0f) {
    auto tpl = mx::RiderTemplates::Find("1975");
    if (!tpl) return nullptr;
    const engine::Quaternion q = engine::QuaternionMath::Euler(0.0f, 0.0f, pitchDegrees);
    engine::GameObject* root = engine::Object::Instantiate(*tpl, position, q);
    mx::CoreMX* core = root ? root->GetComponentInChildren<mx::CoreMX>() : nullptr;
    if (core) core->set_Id("1975");
    return core;
}

// A fresh engine per test with the riding layers and the rider templates `installTemplates` registers.
class RidingFixture : public ::testing::Test {
protected:
    RidingFixture(std::string persistentName, void (*installTemplates)())
        : persistentName_(std::move(persistentName)), installTemplates_(installTemplates) {}

    void SetUp() override {
        engine::RuntimeSettings s;
        s.logToConsole = false;
        s.frameDeltaTime = kRidingDt;
        s.persistentDataPath = ::testing::TempDir() + persistentName_;
        log = std::make_unique<engine::LogCapture>();
        rt = std::make_unique<engine::Runtime>(s);
        ResetInput();
        mx::RidingLayers::Install();
        installTemplates_();
    }
    void TearDown() override {
        ResetInput();
        rt.reset();
        log.reset();
    }
    // The suite's input reset; a suite with more statics to reset hides it.
    virtual void ResetInput() { ResetRidingInput(); }

    void Steps(int n) { rt->RunFrames(n, kRidingDt); }

    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Runtime> rt;

private:
    std::string persistentName_;
    void (*installTemplates_)();
};

}  // namespace mx::test
